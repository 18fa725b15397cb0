// However small the picture, and however many pixels of the screen make one of the picture's, the grid's
// texts are drawn clear of the lines, the border and each other, and large enough to read.

#include "plot/Grid.h"

#include "core/Options.h"
#include "core/Ranges.h"
#include "plot/Picture.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

/// Where the texts of a grid left ink, judged from the image alone.
struct TextInk {
    /// One box for each text: the glyphs that stand side by side, near enough to be read as one word.
    std::vector<QRect> texts;
    int onLines = 0;
    int onBorder = 0;
};

/// The pixels in which `drawn` differs from `bare`, the same grid without its texts.
TextInk textInk(const QImage& drawn, const QImage& bare)
{
    const int width = drawn.width();
    const int height = drawn.height();
    TextInk ink;
    std::vector<char> inked(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (drawn.pixel(x, y) == bare.pixel(x, y))
                continue;
            inked[std::size_t(y) * width + x] = 1;
            ink.onLines += bare.pixel(x, y) != qRgb(255, 255, 255);
            ink.onBorder += x == 0 || y == 0 || x == width - 1 || y == height - 1;
        }
    }

    // Each glyph is a patch of touching pixels.
    std::vector<QRect> glyphs;
    for (int start = 0; start < int(inked.size()); ++start) {
        if (!inked[start])
            continue;
        QRect box(start % width, start / width, 1, 1);
        std::vector<int> patch{start};
        inked[start] = 0;
        while (!patch.empty()) {
            const int at = patch.back();
            patch.pop_back();
            const QPoint pixel(at % width, at / width);
            box |= QRect(pixel, QSize(1, 1));
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint next = pixel + QPoint(dx, dy);
                    const int index = next.y() * width + next.x();
                    if (next.x() >= 0 && next.y() >= 0 && next.x() < width && next.y() < height &&
                        inked[index]) {
                        inked[index] = 0;
                        patch.push_back(index);
                    }
                }
            }
        }
        glyphs.push_back(box);
    }

    // Glyphs of one text share a row and stand closer than half their height; separate texts stand further.
    const auto together = [](const QRect& a, const QRect& b) {
        const bool sameRow = a.top() <= b.bottom() && b.top() <= a.bottom();
        const int gap = std::max(a.left(), b.left()) - std::min(a.right(), b.right()) - 1;
        return sameRow && gap <= std::max(a.height(), b.height()) / 2;
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (auto a = glyphs.begin(); a != glyphs.end() && !merged; ++a) {
            for (auto b = a + 1; b != glyphs.end() && !merged; ++b) {
                if (together(*a, *b)) {
                    *a |= *b;
                    glyphs.erase(b);
                    merged = true;
                }
            }
        }
    }
    ink.texts = std::move(glyphs);
    return ink;
}

std::string nameOf(QSize size, double pixelRatio)
{
    return std::to_string(size.width()) + "x" + std::to_string(size.height()) + " at " +
           QString::number(pixelRatio).toStdString();
}

class GridTexts : public testing::Test {
protected:
    static constexpr double pixelRatios[] = {1, 1.25, 1.5, 2};
    /// Below this, in pixels of the screen, "8.0" reads as "B.0".
    static constexpr int legibleHeight = 6;

    GridTexts()
    {
        ranges.Aunits = "Volts";
        ranges.xLabel = "Time";
    }

    GridStyle style(bool realTime) const
    {
        TimeFormat format;
        if (realTime)
            format.start = DayCount(45000.25);
        return {ranges, options, format};
    }

    QImage drawn(QSize size, double pixelRatio, const GridStyle& style) const
    {
        Picture picture;
        picture.resize(size, pixelRatio);
        picture.clear(Qt::white);
        picture.setScale(axes.scale(false));
        drawGrid({picture, axes}, style);
        return picture.image().copy();
    }

    std::size_t laidOut(QSize size, double pixelRatio, const GridStyle& style) const
    {
        Picture picture;
        picture.resize(size, pixelRatio);
        picture.setScale(axes.scale(false));
        return layOutGrid(QSizeF(size), pixelRatio, picture.toPixels(axes.graduatedArea()), axes, style)
            .texts.size();
    }

    TextInk inkOf(QSize size, double pixelRatio, GridStyle grid) const
    {
        const QImage withTexts = drawn(size, pixelRatio, grid);
        grid.showScales = false;
        return textInk(withTexts, drawn(size, pixelRatio, grid));
    }

    Ranges ranges;
    DisplayOptions options;
    const Axes axes{0, 5, 0, 10};
};

TEST_F(GridTexts, KeepClearOfTheLinesTheBorderAndEachOtherAndAreLargeEnoughToRead)
{
    // 128 x 55 is a plot area of 10 x 8 % on a window of 1280 x 800.
    const QSize sizes[] = {{128, 55}, {64, 28},   {77, 35},    {200, 120},  {300, 40},
                           {60, 200}, {512, 210}, {1280, 692}, {3000, 1500}};
    for (const QSize size : sizes) {
        for (const double pixelRatio : pixelRatios) {
            for (const bool realTime : {false, true}) {
                const std::string where = nameOf(size, pixelRatio) + (realTime ? " with clock times" : "");
                const TextInk ink = inkOf(size, pixelRatio, style(realTime));
                EXPECT_EQ(ink.onLines, 0) << where;
                EXPECT_EQ(ink.onBorder, 0) << where;
                EXPECT_EQ(ink.texts.size(), laidOut(size, pixelRatio, style(realTime))) << where;
                for (const QRect& text : ink.texts)
                    EXPECT_GE(text.height(), legibleHeight) << where << " at " << text.x() << "," << text.y();
            }
        }
    }
}

TEST_F(GridTexts, AllAreDrawnWhereThereIsRoom)
{
    // Eleven values, eleven times and the two labels, none touching another.
    for (const QSize size : {QSize(512, 210), QSize(1280, 692), QSize(3000, 1500)})
        for (const double pixelRatio : pixelRatios)
            EXPECT_EQ(inkOf(size, pixelRatio, style(false)).texts.size(), 24U) << nameOf(size, pixelRatio);
}

TEST_F(GridTexts, AreLeftOutAtAScaleOnlyWhereTheyAreAtOneToOne)
{
    // At 1.25 and 1.5 the values of these areas, "10.0" among them, reached the line beside a narrow gap once
    // their ink was rounded to the screen. 307 x 367 is a plot of 30 by 70 % on a window of 1024 x 640. The
    // labels are left out: at 250 x 200 the time label has room clear of the border at one to one only. A
    // scale may show more, having more pixels of the screen: at 2, 246 x 61 shows every value and time.
    ranges.Aunits = ranges.xLabel = std::string();
    for (const QSize size : {QSize(307, 367), QSize(250, 200), QSize(234, 180), QSize(246, 61)}) {
        const std::size_t atOne = inkOf(size, 1, style(false)).texts.size();
        for (const double pixelRatio : pixelRatios)
            EXPECT_GE(inkOf(size, pixelRatio, style(false)).texts.size(), atOne) << nameOf(size, pixelRatio);
    }
}

TEST_F(GridTexts, OfThePlotGrowWithTheScreensScaleWhereThereIsRoom)
{
    // The same pixels of the screen at each scale: the plot's texts grow as the window's own do, and an
    // object's keep to its size on the panel, even where they are as small as may be read.
    const auto inkOnScreen = [&](QSize screen, double pixelRatio, bool isObject) {
        const QSize size = (QSizeF(screen) / pixelRatio).toSize();
        QImage images[2];
        for (const bool showScales : {true, false}) {
            Picture picture;
            picture.resize(size, pixelRatio);
            picture.clear(Qt::white);
            picture.setScale(axes.scale(false));
            GridStyle grid = style(false);
            grid.showScales = showScales;
            drawGrid({picture, axes, isObject}, grid);
            images[showScales] = picture.image().copy();
        }
        return textInk(images[true], images[false]);
    };
    const auto tallest = [](const TextInk& ink) {
        return std::ranges::max(ink.texts, {}, &QRect::height).height();
    };

    const QSize plot(1280, 692);
    // A plot area of 20 by 20 % on a window of 1280 x 800.
    const QSize area(256, 135);
    const int atOne = tallest(inkOnScreen(plot, 1, false));
    const TextInk areaAtOne = inkOnScreen(area, 1, true);
    for (const double pixelRatio : {1.25, 1.5, 2.0}) {
        const TextInk ofThePlot = inkOnScreen(plot, pixelRatio, false);
        EXPECT_EQ(ofThePlot.texts.size(), 24U) << pixelRatio;
        EXPECT_GE(tallest(ofThePlot), atOne * (1 + (pixelRatio - 1) / 2)) << pixelRatio;
        EXPECT_LE(tallest(inkOnScreen(plot, pixelRatio, true)), atOne + 2) << pixelRatio;

        const TextInk ofTheArea = inkOnScreen(area, pixelRatio, true);
        EXPECT_GE(ofTheArea.texts.size(), areaAtOne.texts.size()) << pixelRatio;
        EXPECT_LE(tallest(ofTheArea), tallest(areaAtOne) + 2) << pixelRatio;
    }
}

} // namespace
} // namespace orvandel
