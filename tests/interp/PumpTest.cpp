#include "app/Application.h"
#include "support/Program.h"

#include <QPrinter>

namespace orvandel {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string repeated(std::string_view text, int times)
{
    return join(std::vector(std::size_t(times), text), "");
}

TEST_F(Program, ABurstFarBeyondTheQueueSizeLosesNothing)
{
    send(repeated("!BELL\r", 50'000));
    EXPECT_EQ(prompts.beeps, 50'000);
    EXPECT_TRUE(app().link.mnuConnect);
    EXPECT_TRUE(port.dtr());
    EXPECT_FALSE(clock.ringNext()) << "the pump sleeps when there is nothing to do";
}

TEST_F(Program, TextWithoutALineEndIsDroppedBeyond3000Characters)
{
    port.deliver(std::string(3000, 'x'));
    settle();
    EXPECT_THAT(takeLog(), IsEmpty());
    port.deliver("x");
    settle();
    EXPECT_THAT(takeLog(), ElementsAre("No ASCII 13 found in string"));
    EXPECT_EQ(*app().reports.status, "14:05:00:No ASCII 13 found in string");
    EXPECT_EQ(replyTo("rest of the line\r!SEND next"), "next");
    EXPECT_EQ(replyTo(repeated("x", 5000) + "!SEND rest\r!SEND again"), "again");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("A line of 3017 characters"), "No ASCII 13 found in string",
                                       HasSubstr("A line of 5010 characters")));
    EXPECT_THAT(state().lstMsgs.lines(), IsEmpty()) << "the rest of a dropped line is no line of its own";
}

TEST_F(Program, ALineTooLongIsReportedWithItsLengthOnceItsEndHasCome)
{
    const auto tooLong = [](std::size_t length) {
        return concat("A line of ", std::to_string(length),
                      " characters was dropped: a line may hold at most 3000 characters");
    };
    const struct {
        std::string text;
        std::vector<std::string> log;
    } cases[] = {
        {std::string(3000, '7') + "\r", {}},
        {std::string(1 << 20, '7') + "\r", {"No ASCII 13 found in string", tooLong(1 << 20)}},
        {"\n'" + std::string(4000, 'c') + "\r\n", {"No ASCII 13 found in string", tooLong(4001)}},
        {std::string(2000, '7') + '\0' + std::string(2000, '7') + "\r",
         {"No ASCII 13 found in string", tooLong(4000)}},
    };
    for (const auto& [text, log] : cases) {
        port.deliver(text);
        EXPECT_EQ(replyTo("\r!SEND next"), "next");
        EXPECT_EQ(takeLog(), log) << text.size();
        if (!log.empty()) {
            EXPECT_EQ(*app().reports.status, "14:05:00:" + log.back());
        }
    }

    port.deliver(std::string(4000, '7'));
    settle();
    EXPECT_THAT(takeLog(), ElementsAre("No ASCII 13 found in string"));
    queue("!CONN OFF\r!CONN ON");
    EXPECT_EQ(replyTo("rest\r!SEND again"), "again");
    EXPECT_THAT(takeLog(), IsEmpty()) << "what ends after a reconnect is another line";
}

TEST_F(Program, NoLineRunsUnderABoxThatALineOpened)
{
    prompts.whileShown = [&] {
        send(repeated("!BELL\r", 1000));
        queue("!SEND queued");
        wait(5s);
        EXPECT_EQ(prompts.beeps, 0);
        EXPECT_EQ(takeSent(), "");
        EXPECT_FALSE(port.dtr()) << "the device is asked to wait";
    };
    EXPECT_EQ(replyTo("TCPMsg: closed\r!SEND after"), "after\rqueued");
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("TCP Connection closed"));
    EXPECT_EQ(prompts.beeps, 1000);
    EXPECT_TRUE(port.dtr());
}

TEST_F(Program, AFloodThatPilesUpUnderABoxIsReportedOnce)
{
    const auto flood = repeated("'" + std::string(998, 'x') + '\r', 300);
    send(flood);
    EXPECT_THAT(takeLog(), testing::IsEmpty());

    prompts.whileShown = [&] {
        send(flood);
        send(flood + "!SEND kept");
    };
    EXPECT_EQ(replyTo("!SECR OFF"), "kept");
    EXPECT_THAT(takeLog(), ElementsAre(testing::HasSubstr("piling up behind an open dialog")));
}

TEST_F(Program, AnEndlessLoopYieldsAndDoesNotShutTheDeviceOut)
{
    state().instructions.add("LOOP", [&](Argument) { state().rawdatain.append("!LOOP"); });
    state().rawdatain.append("!LOOP");
    ASSERT_TRUE(clock.ringNext());
    EXPECT_TRUE(state().rawdatain.hasLines());
    EXPECT_EQ(replyTo("!SEND heard\r!CLRQ"), "heard");
}

TEST_F(Program, ARoutineThatCallsItselfLetsTheDeviceThroughInOrder)
{
    state().instructions.add("LOOP", [&](Argument) { state().rawdatain.QueueFront("!LOOP"); });
    state().rawdatain.append("!LOOP");
    send(repeated("!BELL\r", 1000) + "!SEND 1\r!SEND 2\r!CLRQ");
    EXPECT_EQ(prompts.beeps, 1000);
    EXPECT_EQ(takeSent(), "1\r2");
}

TEST_F(Program, TimersThatTickUnderABoxDoNotTripTheQueueGuard)
{
    folder.write("Macro/night.vqm", "INIT:\r!INTT 1\r!USET ON\r!POBJ oTimer0.C=!SEND object\r"
                                    "!POBJ oTimer0=1\rENDMAC\rTIMER:\r!SEND macro\rENDMAC");
    send("!PLOT ON\r!MACR night");
    prompts.whileShown = [&] {
        port.deliver(repeated("!BELL\r", 1000));
        clock.advance(1h);
    };
    send("TCPMsg:");
    const auto sent = takeSent();
    EXPECT_THAT(split(sent, "\r"), testing::UnorderedElementsAre("macro", "object"));
    EXPECT_EQ(prompts.beeps, 1000);
    EXPECT_TRUE(app().link.mnuConnect);
}

TEST_F(Program, AFailureThatRecursUnattendedShowsOneBoxAndHoldsNothingUp)
{
    app().files.printing.printer().setOutputFileName(toQPath(folder / "missing/page.pdf"));
    for (const auto* failing : {"!PRNT", "!CONN ON"}) {
        SCOPED_TRACE(failing);
        port.refusal = "Unplugged";
        prompts.whileShown = [&] {
            queue(failing);
            queue("!TITL went on");
            EXPECT_EQ(*state().windowOptions.plotTitle, " went on");
        };
        queue(concat("!TITL\r", failing));
        EXPECT_EQ(prompts.takeTexts().size(), 1u);
    }
}

TEST_F(Program, EmptyingTheQueueForAMacroCutsNoReceivedLineInTwo)
{
    folder.write("Macro/startup.vqm", "INIT:\r!PLOT ON\rENDMAC");
    port.deliver("!MACS\r12");
    settle();
    EXPECT_EQ(replyTo("34\r!SEND (AINVAL0)"), "1234");
}

TEST_F(Program, AReconnectSaysThatItDropsTheBacklog)
{
    send("!CONN ON\r" + repeated("!BELL\r", 1000));
    EXPECT_EQ(prompts.beeps, 0);
    EXPECT_THAT(takeLog(), ElementsAre(testing::EndsWith("Data Discarded")));
}

TEST_F(Program, ADirectCallHandlesWhatWasWaitingEvenInsideAHandler)
{
    std::string handledInside;
    state().instructions.add("FEED", [&](Argument) {
        state().rawdatain.append("!ADDQ !SEND later\r!FORP 1,2,!SEND &");
        app().pump.ProcessData();
        handledInside = takeSent();
    });
    EXPECT_EQ(replyTo("!FEED"), "later");
    EXPECT_EQ(handledInside, "1\r2");
}

TEST_F(Program, DirectCallsCannotNestWithoutEnd)
{
    state().instructions.add("SELF", [&](Argument) {
        state().rawdatain.replace("!SELF");
        app().pump.ProcessData();
    });
    state().inputOptions.mnuErrorStop = true;
    send("!SELF");
    EXPECT_THAT(takeLog(), ElementsAre(testing::HasSubstr("too deeply")));
}

TEST_F(Program, TheQueueGuardDisconnectsWhenQueuedLinesMultiply)
{
    state().instructions.add("GROW", [&](Argument) { state().rawdatain.append("!GROW\r!GROW"); });
    state().plotOptions.mnuPlotData = true;
    send("!GROW");
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("The Queue had twice the specified data- Disconnected\r\n"
                                                 "Decrease the rate the data is sent"));
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(state().rawdatain.size(), 0u);
}

TEST_F(Program, AMacroThatLowersTheQueueSizeStillRunsWhole)
{
    for (const auto* setting : {"!QSIZ 500", "!PORT COM 1,9600,8,N,1,500"}) {
        folder.write("Macro/small.vqm", concat("INIT:\r", setting, '\r', repeated("!BELL\r", 500), "ENDMAC"));
        prompts.beeps = 0;
        send("!MACR small");
        EXPECT_EQ(prompts.beeps, 500) << setting;
        EXPECT_TRUE(app().link.mnuConnect) << setting;
    }
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
    queue("!QSIZ 500");
    EXPECT_EQ(state().rawdatain.queueSize(), 500) << "with nothing waiting, the size is what was asked";
}

TEST_F(Program, AnOverflowWhileNotPlottingIsDroppedWithAReport)
{
    state().rawdatain.append(repeated("!BELL\r", 600));
    settle();
    EXPECT_EQ(prompts.beeps, 0);
    EXPECT_THAT(takeLog(), ElementsAre("Queue overflow while not plotting, Data Discarded"));
}

TEST_F(Program, ReceivedLinesThatJoinALongMacroCostItNothing)
{
    port.deliver(repeated("!BELL\r", 1000));
    queue(repeated("!BELL\r", 2000));
    EXPECT_EQ(prompts.beeps, 3000);
}

TEST_F(Program, StopPlotOnErrorsReallyDisconnects)
{
    state().inputOptions.mnuErrorStop = true;
    EXPECT_EQ(replyTo("!NUMB 1E999\r" + repeated("!SEND more\r", 500)), "");
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("An error occured.  Please review the logs"));
    EXPECT_THAT(takeLog(), ElementsAre(">14:05:00 Overflow"));
    EXPECT_FALSE(app().link.mnuConnect);
    EXPECT_EQ(*app().reports.status, "");

    queue("!CONN ON");
    EXPECT_EQ(replyTo("!SEND again"), "again");
}

} // namespace

} // namespace orvandel
