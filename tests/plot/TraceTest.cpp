#include "Chart.h"
#include "plot/Replay.h"

namespace orvandel {

namespace {

using testing::ElementsAre;

int pixelsUnlike(const QImage& a, const QImage& b, int tolerance)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q))}) > tolerance;
        }
    }
    return count;
}

} // namespace

TEST_F(Chart, FieldsAreCountedAndStoredByPosition)
{
    send("!AMUL 2\r12,,5.50,x,4,5,6,7,8,-900");
    EXPECT_THAT(storedLines(),
                ElementsAre("A0 24", "A2 ^ACHN  2,5.50, 2 ", "A4 ^ACHN  4,4, 4 ", "A5 ^ACHN  5,5, 5 ",
                            "A6 ^ACHN  6,6, 6 ", "A7 ^ACHN  7,7, 7 ", "A8 ^ACHN  8,8, 8 "));
    const Statistics& statistics = state().statistics;
    EXPECT_EQ(statistics.lastValue->number, 24);
    EXPECT_EQ(statistics.channels[2].ainVal->number, 11);
    EXPECT_FALSE(statistics.channels[1].ainVal);
    EXPECT_FALSE(statistics.channels[9].ainVal);
    EXPECT_EQ(statistics.dataMin, -900);
    EXPECT_EQ(statistics.dataMax, 24);

    send("!REFR");
    EXPECT_EQ(statistics.channels[2].ainCount, 1);
}

TEST_F(Chart, TracesJoinTheirSamplesInsideTheGraduatedArea)
{
    hideGrid();
    send("100,900");
    wait(20s);
    send("100,900\r!ACHN 50,30,0000FF");
    wait(20s);
    send("100,900\r!ACHN 50,30,12");
    EXPECT_EQ(colourAt(10, 100), black);
    EXPECT_EQ(colourAt(10, 250), qRgb(0, 0, 128));
    EXPECT_EQ(colourAt(10, 30), white);
    EXPECT_EQ(colourAt(30, 30), red);

    send("!TMIN 15");
    EXPECT_EQ(colourAt(16, 100), black);
    EXPECT_EQ(colourAt(14, 100), white);
    send("!DISP D R");
    EXPECT_EQ(colourAt(16, 100), white);
}

TEST_F(Chart, DigitalBitsStepOnTheirOwnRows)
{
    hideGrid();
    send("%10");
    wait(20s);
    send("%01");
    EXPECT_EQ(colourAt(10, 237.5), blue);
    EXPECT_EQ(colourAt(10, 200), blue);
    EXPECT_EQ(colourAt(20, 230), blue);
    EXPECT_EQ(colourAt(10, 206.25), white);
    EXPECT_EQ(state().latest.digitalText, "01");

    send("!SQRD OFF\r!REFR");
    EXPECT_EQ(colourAt(10, 200), white);
    EXPECT_NE(colourAt(10, 206.25), white);
}

TEST_F(Chart, RedrawGivesThePictureThatLiveDrawingGave)
{
    plot().resizePages({400, 300}, 2);
    send("@FCIR 50a,50a,5,14");
    for (int i = 0; i < 100; ++i) {
        wait(700ms);
        send(concat(std::to_string(40 + 30 * std::sin(i / 5.0)), ',', std::to_string(100 + i % 7 * 9),
                    i % 3 ? "\r%10" : "\r%01"));
        if (i == 50)
            send("!DWTH 5\r!LINE 0,0,120,250,12");
        plot().viewedImage();
    }
    const QImage live = picture();
    EXPECT_EQ(live.size(), QSize(800, 600));
    send("!REFR");
    EXPECT_EQ(pixelsUnlike(live, picture(), 8), 0);
}

TEST_F(Chart, OneSpikeAmongManyRecordsSurvivesARedraw)
{
    hideGrid();
    send("!PNTS 400001");
    PlotTime& time = state().time;
    for (int i = 0; i < 400'000; ++i) {
        time.plotSeconds = i * 0.0003;
        state().history.add(Record::firstField(i == 200'123 ? 240 : 20, time));
    }
    plot().redraw();
    EXPECT_EQ(colourAt(200'123 * 0.0003, 200), black);
    EXPECT_EQ(colourAt(59, 200), white);
}

TEST_F(Chart, ThePlayerGoesOnRestartsAndWaitsAtAPause)
{
    hideGrid();
    for (const auto line : {"100", "100", "^PAUS 2", "100"}) {
        wait(10s);
        send(line);
    }
    Replay& replay = plot().replay();
    replay.playerOpen = true;
    replay.PlayData(1);
    EXPECT_EQ(colourAt(15, 100), black);
    EXPECT_THAT(*replay.txtPoint, testing::StartsWith("1: "));
    EXPECT_FALSE(replay.playBusy);

    replay.PlayData(99);
    EXPECT_TRUE(replay.playBusy);
    EXPECT_EQ(colourAt(35, 100), white);
    wait(2s);
    EXPECT_FALSE(replay.playBusy);
    EXPECT_EQ(colourAt(35, 100), black);
    EXPECT_EQ(*replay.txtData, "100");

    replay.PlayData(0);
    EXPECT_EQ(colourAt(15, 100), white);
}

TEST_F(Chart, ThePlayerLetsTheWindowInWhileItDrawsALongHistory)
{
    hideGrid();
    send("!PNTS 1000");
    PlotTime& time = state().time;
    for (int i = 0; i < 1000; ++i) {
        time.plotSeconds = i * 0.1;
        state().history.add(Record::firstField(100, time));
    }
    Replay& replay = plot().replay();
    state().displayOptions.mnuShowRedrawing = true;
    // Here drawing a hundred records takes ten milliseconds.
    replay.progressed.connect([this] { clock.skip(10ms); });

    plot().redraw();
    EXPECT_EQ(colourAt(90, 100), black);
    replay.PlayData(999);
    EXPECT_TRUE(replay.playBusy);
    EXPECT_THAT(*replay.txtPoint, testing::StartsWith("299: "));
    EXPECT_EQ(colourAt(25, 100), black);
    EXPECT_EQ(colourAt(40, 100), white);
    replay.PlayData(1);
    EXPECT_FALSE(replay.playBusy);
    replay.PlayData(999);
    wait(1s);
    EXPECT_FALSE(replay.playBusy);
    EXPECT_THAT(*replay.txtPoint, testing::StartsWith("999: "));
    EXPECT_EQ(colourAt(90, 100), black);
}

TEST_F(Chart, APauseHoldsTheFollowingLinesOnlyWhileThePlayerIsOpen)
{
    EXPECT_EQ(replyTo("~PAUS 2\r!SEND a"), "a");
    plot().replay().playerOpen = true;
    EXPECT_EQ(replyTo("~PAUS 2\r!SEND b\r~PAUS 60\r!SEND c"), "");
    wait(2s);
    EXPECT_EQ(takeSent(), "b");
    plot().replay().playerOpen = false;
    settle();
    EXPECT_EQ(takeSent(), "c");
}

} // namespace orvandel
