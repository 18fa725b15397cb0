#include "Chart.h"
#include "platform/Number.h"
#include "plot/Coordinates.h"
#include "plot/PlotCommands.h"
#include "plot/PlotView.h"
#include "plot/PointerReadout.h"
#include "plot/Spans.h"

#include <QTest>

namespace orvandel {

TEST_F(Chart, InstructionsMoveTheAxes)
{
    const Exchange steps[] = {
        {"!DBLA", "0,120 0,500"},
        {"!SFTU", "0,120 100,600"},
        {"!HLVA", "0,120 100,350"},
        {"!SFTD", "0,120 50,300"},
        {"!SFTL", "-24,96 50,300"},
        {"!HLVT", "-24,36 50,300"},
        {"!SFTR\r!DBLT", "-12,108 50,300"},
        {"!RSET", "0,120 50,300"},
        {"!TMIN 30\r!RSET", "30,120 50,300"},
        {"!TDIV 60\r!TDIV 0\r!TMAX .5", "0,30 50,300"},
        {"7\r!ASCL", "0,30 50,300"},
        {"-3,9\r!ASCL", "0,30 -3,9"},
        {"!LOGY ON", "0,30 0.1,1000"},
        {"!HLVA", "0,30 0.1,10"},
        {"!LOGY OFF", "0,30 -3,9"},
        {"!SPAN 2, 2000\r!LOGY ON", "0,30 2,2000"},
    };
    for (const auto& [lines, expected] : steps) {
        send(lines);
        EXPECT_EQ(spans(), expected) << lines;
    }
    const Spans& shown = plot().spans();
    EXPECT_EQ(shown.cboASpans.items->back(), "2,2000");
    EXPECT_EQ(*shown.cboTSpans.text, "0,0.5");
    EXPECT_EQ(*shown.txtmax, "2000");
    EXPECT_TRUE(shown.chkLogY);
}

TEST_F(Chart, DisplayLettersSwitchAndColour)
{
    const DisplayOptions& options = state().displayOptions;
    send("!DISP d12 A99 B1");
    EXPECT_TRUE(options.mnuDigital && options.mnuAnalog);
    EXPECT_FALSE(options.mnuGrid || options.mnuValues || options.mnuDrawing);
    EXPECT_EQ(options.colorDigital, paletteColours[12]);
    EXPECT_EQ(options.colorAnalog, paletteColours[0]);
    send("!COLR G4B9");
    EXPECT_FALSE(options.mnuGrid);
    EXPECT_EQ(colourAt(0, 0), blue);
}

TEST_F(Chart, APromptTakesOnlyANumber)
{
    prompts.typed = {"abc", "12.5"};
    for (const double expected : {250.0, 12.5, 12.5}) {
        plot().commands().mnuAmax_Click();
        EXPECT_EQ(ranges().AMAX, expected);
    }
    EXPECT_EQ(prompts.inputBoxes.back().text, "12.5");
}

TEST_F(Chart, EachAnalogEndIsTakenAsSent)
{
    // Devices move their axis one end a line, and a restore of saved settings sends the maximum first.
    const Exchange steps[] = {
        {"!AMIN 0\r!AMAX 100\r!AMIN 100\r!AMAX 200", "0,120 100,200"},
        {"!AMIN 0\r!AMAX 100\r!AMAX 0\r!AMIN -100", "0,120 -100,0"},
        {"!AMIN -50\r!AMAX 0\r!SSET neg\r!AMIN 0\r!AMAX 1000\r!GSET neg", "0,120 -50,0"},
        {"!SPAN 40,40", "0,120 40,40"},
    };
    for (const auto& [lines, expected] : steps) {
        send(lines);
        EXPECT_EQ(spans(), expected) << lines;
    }
    EXPECT_EQ(*plot().spans().cboASpans.text, "40,40");
}

TEST_F(Chart, AnAxisWhoseEndsMeetIsDrawnAroundThem)
{
    // A tenth of the value either way, or at least 1; a decade on a logarithmic axis.
    constexpr QRgb gridGreen = 0xFF008000;
    const struct {
        std::string_view lines;
        double value;
        std::pair<double, double> drawn;
    } cases[] = {
        {"!AMIN 40\r!AMAX 40", 40, {36, 44}},
        {"!AMAX 0\r!AMIN 0", 0, {-1, 1}},
        {"!LOGY ON\r!SPAN 10,10", 10, {1, 100}},
        {"!LOGY ON\r!SPAN 0,1", 1, {0.1, 10}},
    };
    for (const auto& [lines, value, drawn] : cases) {
        send(concat("!NEWP\r!PLOT ON\r", lines));
        wait(1s);
        send(numberText(value));
        wait(1s);
        send(numberText(value));
        const Axes axes(ranges());
        EXPECT_NEAR(axes.AMIN(), drawn.first, 1e-12) << lines;
        EXPECT_NEAR(axes.AMAX(), drawn.second, 1e-12) << lines;
        EXPECT_EQ(colourAt(1.5, value), black) << lines;
        EXPECT_NE(colourAt(0.5, value), black) << lines;
        const QImage image = picture();
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        EXPECT_NE(std::find(pixels, pixels + image.width() * image.height(), gridGreen),
                  pixels + image.width() * image.height())
            << lines;
    }
}

TEST_F(Chart, TheAxisCommandsWorkOnTheAxisAsDrawnWhereItsEndsMeet)
{
    const Exchange steps[] = {
        {"!DBLA", "0,120 36,52"},
        {"!HLVA", "0,120 36,40"},
        {"!SFTU", "0,120 37.6,45.6"},
        {"!SFTD", "0,120 34.4,42.4"},
    };
    for (const auto& [command, expected] : steps) {
        send(concat("!SPAN 40,40\r", command));
        EXPECT_EQ(spans(), expected) << command;
    }

    send("!SPAN 40,40");
    PlotView view(plot());
    view.resize(1400, 950);
    view.show();
    const auto at = [&](double time, double value) { return pixelOf(time, value).toPoint(); };
    QMouseEvent move(QEvent::MouseMove, at(30, 42), at(30, 42), Qt::NoButton, {}, {});
    QApplication::sendEvent(view.childAt(5, 5), &move);
    EXPECT_EQ(*plot().pointer().position, "30.00, 42.0");
    // A pixel is a hundredth of a unit here.
    const std::string heights = replyTo("!SEND (YA) (YP)");
    EXPECT_NEAR(leadingNumber(before(heights, ' ')), 75, 0.2);
    EXPECT_NEAR(leadingNumber(after(heights, ' ')), 210, 0.2);
    QTest::mousePress(&view, Qt::LeftButton, Qt::ShiftModifier, at(90, 38));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::ShiftModifier, at(30, 42));
    EXPECT_EQ(std::pair(*ranges().TMIN, *ranges().TMAX), std::pair(30.0, 90.0));
    EXPECT_NEAR(ranges().AMIN, 38, 0.01);
    EXPECT_NEAR(ranges().AMAX, 42, 0.01);

    // A plot area that follows the main plot's ends draws while they meet.
    send("!SPAN 40,40\r!POBJ oPlot.P=0,50,,,a,a,a,a\r!POBJ P.DRAW=FREC 0,38,50,42,12");
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

TEST_F(Chart, TheAxisDialogsRefuseEndsThatMeet)
{
    prompts.typed = {"250", "0"};
    plot().commands().mnuAmin_Click();
    EXPECT_EQ(ranges().AMIN, 0);
    ASSERT_EQ(prompts.boxes.size(), 1U);
    EXPECT_EQ(prompts.boxes.back().text,
              "Analog Min and Analog Max are both 250, which leaves the axis no span.");
    plot().commands().mnuAmax_Click();
    EXPECT_EQ(ranges().AMAX, 250);
    EXPECT_EQ(prompts.boxes.size(), 2U);
}

TEST_F(Chart, TheMouseReadsOutAndZooms)
{
    PlotView view(plot());
    view.resize(1400, 950);
    view.show();
    const auto at = [&](double time, double value) { return pixelOf(time, value).toPoint(); };

    QMouseEvent move(QEvent::MouseMove, at(30, 100), at(30, 100), Qt::NoButton, {}, {});
    QApplication::sendEvent(view.childAt(5, 5), &move);
    EXPECT_EQ(*plot().pointer().position, "30.00, 100.0");
    EXPECT_EQ(replyTo("~COOR 10,0,50,400\r!SEND (XA) (YA) (XF) (YP) (COOR)"), "25 40 15 25 10,0,50,400");
    EXPECT_EQ(replyTo("!GETX\r!GETY r"), "25\r100");

    QTest::mouseClick(&view, Qt::LeftButton, Qt::ShiftModifier, at(30, 100));
    EXPECT_EQ(spans(), "0,120 0,250");
    QTest::mousePress(&view, Qt::LeftButton, Qt::ShiftModifier, at(90, 50));
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::ShiftModifier, at(30, 100));
    EXPECT_EQ(spans(), "30,90 50,100");

    state().macroOptions.mnuMacClick = true;
    QTest::mouseDClick(&view, Qt::LeftButton);
    EXPECT_EQ(state().rawdatain.text(), "!MACR .DblCLICK\r");
}

TEST_F(Chart, EachFrameReadsBackWhatWasDrawnInIt)
{
    const struct {
        std::string_view axes;
        std::string_view coordinate;
        std::string_view names;
    } cases[] = {
        {"!AMUL 2", "40a", "(XA) (YA)"},  {"!AMUL 2", "15f", "(XF) (YF)"},
        {"!AMUL 2", "25p", "(XP) (YP)"},  {"!AMUL 2\r!PMOD 2\r!TGAP ON", "25p", "(XP) (YP)"},
        {"!LOGY ON", "25p", "(XP) (YP)"}, {"!AMUL .5\r!PMOD 2", "200a", "(XA) (YA)"},
    };
    for (const auto& [axes, coordinate, names] : cases) {
        send(concat("!NEWP\r", axes, "\r~COOR 10,20,50,100"));
        const Target page = plot().pages().target();
        plot().pointer().record(plot().coordinates().point(coordinate, coordinate, page));
        const std::string reply = replyTo(concat("!SEND ", names));
        const double expected = leadingNumber(coordinate);
        EXPECT_NEAR(leadingNumber(before(reply, ' ')), expected, 1e-9) << axes << ' ' << coordinate;
        EXPECT_NEAR(leadingNumber(after(reply, ' ')), expected, 1e-9) << axes << ' ' << coordinate;
    }
}

} // namespace orvandel
