#include "app/Application.h"
#include "platform/Number.h"
#include "plot/Replay.h"
#include "support/Program.h"

namespace orvandel {
namespace {

using namespace testing;

class LogReplay : public Program {
protected:
    std::vector<std::string> plotted()
    {
        std::vector<std::string> texts;
        for (const Record& record : state().history) {
            const bool isLine = record.kind() == Record::Kind::Line;
            texts.push_back(concat(numberText(record.datTime()), '=',
                                   isLine ? record.text() : numberText(record.value())));
        }
        return texts;
    }
};

TEST_F(LogReplay, WhatWasLoggedPlaysBackWithItsTimes)
{
    send("!RSET\r!PLOT ON\r!SAVD ON\r!SAVM ON\r10,1");
    wait(500ms);
    send("%01\r12\rPump started");
    wait(1500ms);
    send("14");
    EXPECT_EQ(folder.read("Data/SDat.txt"), "12/31/03 14:05:00.00,0.000, ,10,1\r\n"
                                            "12/31/03 14:05:00.50,0.500,01,12\r\n"
                                            "12/31/03 14:05:02.00,2.000,01,14\r\n");
    EXPECT_EQ(folder.read("Data/SMsg.txt"), "12/31/2003 14:05:00, .5,Pump started\r\n");

    wait(60s);
    send("!HLOG");
    EXPECT_THAT(plotted(), ElementsAre("0=10", "0=1", "0.5=12", "0.5=%01", "2=14", "2=%01"));
    EXPECT_FALSE(app().link.mnuConnect || state().time.realTimeStamps || state().fileOptions.mnuSavDat);
    queue("!PLOG");
    EXPECT_THAT(plotted(), ElementsAre("0=10", "0=1", "0=12", "0=%01", "0=14", "0=%01"));
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(LogReplay, ALongLogIsPlayedWhole)
{
    std::string log;
    for (int i = 0; i < 5000; ++i)
        log += concat("12/31/03 14:05:00.00,", formatNumber(i / 100.0, "0.000"), ", ,", std::to_string(i),
                      "\r\n");
    folder.write("Data/SDat.txt", log);
    send("!PNTS 6000\r!HLOG");
    ASSERT_EQ(state().history.DatPointer(), 5000u);
    EXPECT_NEAR(state().history[4999].datTime(), 49.99, 1e-9);
}

TEST_F(LogReplay, ALogWhosePlotTimeFallsBackIsRedrawnAsItWasDrawn)
{
    // The plot was restarted twice while it was logged. Fewer records than the history holds, so that a
    // flush drops none of what was drawn.
    std::string log;
    for (int run = 0, second = 0; run < 3; ++run) {
        for (int step = 0; step <= 40; ++step, ++second) {
            log += concat("12/31/03 14:", second < 60 ? "00:" : "01:", formatNumber(second % 60, "00"),
                          ".00,", formatNumber(step * 0.5, "0.000"), ", ,",
                          std::to_string(40 + 60 * run + step % 4 * 5), "\r\n");
        }
    }
    folder.write("Data/SDat.txt", log);
    app().plot.resizePages({400, 300}, 1);
    send("!HLOG");
    const auto times = plotted();
    ASSERT_EQ(times.size(), 123u);
    EXPECT_THAT(times, AllOf(Contains("20=40"), Contains("0=100"), Contains("0=160")));
    const QImage live = app().plot.viewedImage().copy();

    app().plot.replay().PlayData(times.size() - 1);
    EXPECT_TRUE(app().plot.viewedImage() == live) << "the player at its last sample";
    queue("!REFR");
    EXPECT_TRUE(app().plot.viewedImage() == live) << "a refresh";
}

TEST_F(LogReplay, ALogThatCannotBePlayedLeavesThePlotAlone)
{
    send("!PLOT ON\r7\r!PLOG");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("File not found")));
    for (const auto* log : {"no stamp,1,2,3\r\n", "0.000, ,10,12\r\n0.500, ,11,13\r\n"}) {
        folder.write("Data/SDat.txt", log);
        send("!HLOG");
        EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("time stamp"))) << log;
    }
    EXPECT_THAT(plotted(), ElementsAre("0=7"));
    EXPECT_TRUE(app().link.mnuConnect);
}

TEST_F(LogReplay, ALogThatReplaysItselfIsStopped)
{
    folder.write("Data/SDat.txt", "12/31/03 14:05:00.00,0, ,!PLOG\r\n");
    send("!PLOG");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("replays itself")));
}

} // namespace
} // namespace orvandel
