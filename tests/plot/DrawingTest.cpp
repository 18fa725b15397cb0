#include "Chart.h"
#include "plot/Coordinates.h"

namespace orvandel {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Chart, CoordinatesAreReadInTheirFrames)
{
    wait(7s);
    send("~COOR 10a,20a,60a,60a");
    const struct {
        std::string_view text;
        double x;
        double y;
    } cases[] = {{"50", 50, 50}, {" 50a ", 60, 125}, {"1E1F", 24, 75}, {"50p", 42, 100}, {"", 0, 0}};
    for (const auto& [text, x, y] : cases) {
        EXPECT_DOUBLE_EQ(plot().AconvertX(text), x) << text;
        EXPECT_DOUBLE_EQ(plot().AconvertY(text), y) << text;
    }
    EXPECT_THROW(plot().AconvertY("high"), Error);
    EXPECT_EQ(plot().AconvertX("t3"), 7);
    wait(1s);
    EXPECT_EQ(plot().AconvertX("L3,"), 7);
    EXPECT_EQ(plot().AconvertX(formatDate(state().time.at(65), timeMask) + ".25"), 65.25);

    send("!PMOD 2\r!AMUL 2");
    EXPECT_DOUBLE_EQ(plot().AconvertX("0a"), -12);
    EXPECT_DOUBLE_EQ(plot().AconvertY("255a"), (250 + 250.0 * 2 / 15) / 2);
}

TEST_F(Chart, TheGapsWidenTheMargins)
{
    hideGrid();
    const struct {
        std::string_view gaps;
        QRectF area;
    } cases[] = {
        {"!RGAP OFF\r!TGAP OFF", {1.2 / 14, 2.0 / 19, 12.0 / 14, 15.0 / 19}},
        {"!RGAP ON", {1.5 / 18, 2.0 / 19, 12.0 / 18, 15.0 / 19}},
        {"!RGAP OFF\r!TGAP ON", {1.2 / 14, 11.0 / 29, 12.0 / 14, 15.0 / 29}},
    };
    for (const auto& [gaps, area] : cases) {
        send(concat(gaps, "\r~FREC 0a,0a,100a,100a,12"));
        const QImage page = picture();
        const QRectF pixels(area.x() * page.width(), area.y() * page.height(), area.width() * page.width(),
                            area.height() * page.height());
        for (const QPointF corner : {pixels.topLeft(), pixels.bottomRight()}) {
            const QPointF inwards = (pixels.center() - corner) / 100;
            EXPECT_EQ(page.pixel((corner + inwards).toPoint()), red) << gaps;
            EXPECT_EQ(page.pixel((corner - inwards).toPoint()), white) << gaps;
        }
    }
}

TEST_F(Chart, EachFigureCoversItsPlaceAndNoOther)
{
    hideGrid();
    QImage file(4, 4, QImage::Format_RGB32);
    file.fill(red);
    file.save(toQPath(app().folder.media("red.png")));
    const struct {
        std::string_view line;
        QPointF on;
        QPointF off;
    } cases[] = {
        {"~LINE 0,0,120,250,12", {60, 125}, {60, 135}},
        {"~LINE -1E30,100,1E30,100,12", {60, 100}, {60, 110}},
        {"~RECT 80,200,20,50,12", {20, 100}, {50, 100}},
        {"~FREC 20,50,80,200,0000FF", {50, 100}, {90, 100}},
        {"~CIRC 60,125,20,12", {80, 125}, {60, 125}},
        {"~FCIR 50a,50a,10a,12", {71, 125}, {74, 125}},
        {"~DARC 60,125,20,270,90,12", {80, 125}, {40, 125}},
        {"~DPIE 60,125,20,0,90,12", {70, 125}, {65, 140}},
        {"~FPIE 60,125,20,0,90,12", {65, 140}, {55, 140}},
        {"~IMGP 20,50,80,200, RED.png", {50, 100}, {90, 100}},
        {"^FREC -9,50,80,200,12", {-5, 100}, {90, 100}},
        {"!FREC -9,50,80,200,12", {5, 100}, {-5, 100}},
        {"!BIMG 0a,0a,50a,50a,red.png", {30, 100}, {90, 100}},
    };
    for (const auto& [line, on, off] : cases) {
        send(concat("!RSET\r~DWTH 4\r", line));
        EXPECT_EQ(colourAt(on.x(), on.y()), red) << line;
        EXPECT_EQ(colourAt(off.x(), off.y()), white) << line;
    }
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Chart, DrawingModesFollowTheirTruthTables)
{
    hideGrid();
    // Of each pair of bits, the pen has 1100 and the picture 1010.
    for (int mode = 1; mode <= 16; ++mode) {
        send(concat("!RSET\r~FREC 0,0,120,250,AAAAAA\r~DMOD ", std::to_string(mode),
                    "\r~FREC 10,10,50,50,CCCCCC\r~ACHN 1,200,CCCCCC"));
        wait(20s);
        send("~ACHN 1,200,CCCCCC");
        const int level = (mode - 1) * 0x11;
        EXPECT_EQ(colourAt(30, 30), qRgb(level, level, level)) << mode;
        EXPECT_EQ(colourAt(10, 200), qRgb(level, level, level)) << mode;
    }
}

TEST_F(Chart, AFigureInTheBackgroundColourErasesWithoutATrace)
{
    hideGrid();
    const QImage blank = picture();
    send("~LINE 3,7,100,211,0\r~CIRC 60,100,9,0\r~LINE 3,7,100,211,15\r~CIRC 60,100,9,15");
    EXPECT_EQ(picture(), blank);
}

TEST_F(Chart, DrawingsAreStoredByTheirPrefixWithTimesResolved)
{
    wait(5s);
    send("!line T1,0,50a,10,12\r^ACHN 3,1,3\r^TEXT L1,5,9,0,at 10:00, T1\r~DWTH 3\r@titl My plot\r!PLOT "
         "OFF\r^DWTH 1\r!AWTH 5");
    EXPECT_THAT(storedLines(),
                ElementsAre("AL ^LINE 5,0,50a,10,12 ", "A3 ^ACHN 3,1,3 ", "R  ^TEXT 5,5,9,0,at 10:00, T1 "));
    EXPECT_THAT(state().constantDrawings.drawLines(), ElementsAre("@TITL My plot "));
    EXPECT_EQ(state().displayOptions.widthAnalog, 5);

    send("!TITL Other");
    EXPECT_EQ(*state().windowOptions.plotTitle, " Other");
    send("!REFR");
    EXPECT_EQ(*state().windowOptions.plotTitle, "My plot");
}

TEST_F(Chart, AFullListOfConstantDrawingsHasEachNewOneReplaceItsLast)
{
    hideGrid();
    std::string lines;
    for (int i = 0; i < 501; ++i)
        lines += concat("@TEXT 100,240,1,0,", std::to_string(i), "\r");
    send(lines + "@FREC 20,50,80,200,FF0000\r@FREC 20,50,80,200,12");
    const auto& drawings = state().constantDrawings.drawLines();
    ASSERT_EQ(drawings.size(), 502u);
    EXPECT_EQ(drawings[500], "@TEXT 100,240,1,0,500 ");
    EXPECT_EQ(drawings.back(), "@FREC 20,50,80,200,12 ");
    send("!RSET\r!REFR");
    EXPECT_EQ(colourAt(50, 100), red);

    send("!CLRC\r@FREC 20,50,80,200,FF0000");
    EXPECT_THAT(drawings, ElementsAre("@FREC 20,50,80,200,FF0000 "));
    EXPECT_EQ(colourAt(50, 100), blue);
}

TEST_F(Chart, BadDrawingsAreListedOnceAndDrawNothing)
{
    const QImage before = picture();
    const Exchange cases[] = {
        {"@LINE 1,2,3", "Error in Line instruction--1,2,3"},
        {"@FCIR 9,9,5,16", "Error in filled circle instruction--9,9,5,16"},
        {"@RECT 1,2,30,40,00GG00", "Error in rectangle instruction--1,2,30,40,00GG00"},
        {"@ACHN 100,5,1", "Error in Channel instruction --100,5,1"},
        {"@IMGP 0,0,9,9,none.png", "Error in image instruction--0,0,9,9,none.png"},
        {"@COOR 5p,0,9,9", "Error in COOR instruction--5p,0,9,9"},
        {"@blob 1", "BLOB -- Invalid Drawing Code"},
    };
    for (const auto& [line, entry] : cases) {
        send(line);
        EXPECT_THAT(takeLog(), ElementsAre(entry));
    }
    send("!REFR");
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_EQ(picture(), before);
}

TEST_F(Chart, WildNumbersLeaveThePlotUsable)
{
    const QImage before = picture();
    for (const auto axes :
         {"!SPAN 5,5", "!SPAN -1E308,1E308", "!SPAN 1E-300,1E300\r!LOGY ON", "!SPAN 0,1E-299\r!LOGY OFF",
          "!SPAN 0,1\r!TMAX 1E299\r!RTIM ON\r!GRID 1E9,1E9\r!TDIV 1E-300", "!TMAX -1\r!SHFT ON"}) {
        wait(1s);
        send(concat(axes, "\r1E308,-1E308\r%", std::string(2500, '1'),
                    "\r@DWTH 1E99\r@AWTH 1E99\r@LINE 1E308,-1E308,-1E308,1,1",
                    "\r@FCIR 0,0,1E300,1\r@FPIE 1,1,1,-1E300,1E300,1\r@TEXT 1,1,1E9,1,x\r@FREC "
                    "-1E99,-1E99,1E99,1E99,1\r!DBLA\r!SFTR"));
        plot().viewedImage();
    }
    send("!NEWP");
    EXPECT_EQ(picture(), before);
}

TEST_F(Chart, PagesAreDrawnAndViewedIndependently)
{
    hideGrid();
    send("~VPG1\r~FREC 10,10,50,50,12");
    EXPECT_EQ(colourAt(30, 30), white);
    send("~CPY0\r~DPG1\r~FREC 60,10,90,50,9");
    EXPECT_EQ(colourAt(30, 30), red);
    EXPECT_EQ(colourAt(70, 30), blue);
    send("~VPG0");
    EXPECT_EQ(colourAt(70, 30), white);
}

TEST_F(Chart, AnObjectKeepsItsOwnScaleAndTraces)
{
    send("!AMUL 10\r!DISP G");
    Picture face;
    const Target object{face, {0, 10, 0, 5}};
    plot().Grid(face, object.axes, "", "");
    plot().DrawData("^ACHN 1,2.25,12", object);
    wait(8s);
    send("!ACHN 1,1,12");
    plot().DrawData("^ACHN 1,2.25,12", object);
    const QPointF pixel = face.toPixels(QPointF(4.5, 5 - 2.25));
    EXPECT_EQ(face.image().pixel(int(pixel.x()), int(pixel.y())), red);
    EXPECT_EQ(state().statistics.dataMin, 10);
}

} // namespace orvandel
