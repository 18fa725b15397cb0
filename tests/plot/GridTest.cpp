// However small the picture, no grid text crosses a line, the border or another text.

#include "plot/Grid.h"

#include "core/Options.h"
#include "core/Ranges.h"
#include "plot/Picture.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

class GridTexts : public testing::Test {
protected:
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

    GridLayout layOut(QSize size, const GridStyle& style) const
    {
        Picture picture(size);
        picture.setScale(axes.scale(false));
        return layOutGrid(QSizeF(size), 1, picture.toPixels(axes.graduatedArea()), axes, style);
    }

    QImage drawn(QSize size, const GridStyle& style) const
    {
        Picture picture(size);
        picture.clear(Qt::white);
        picture.setScale(axes.scale(false));
        drawGrid({picture, axes}, style);
        return picture.image().copy();
    }

    Ranges ranges;
    DisplayOptions options;
    const Axes axes{0, 5, 0, 10};
};

TEST_F(GridTexts, KeepClearOfTheLinesTheBorderAndEachOther)
{
    // 128 x 55 is a plot area of 10 x 8 % on a window of 1280 x 800.
    const QSize sizes[] = {{128, 55}, {64, 28},   {77, 35},    {200, 120},  {300, 40},
                           {60, 200}, {512, 210}, {1280, 692}, {3000, 1500}};
    for (const QSize size : sizes) {
        for (const bool realTime : {false, true}) {
            const std::string where = std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                                      (realTime ? " with clock times" : "");
            GridStyle grid = style(realTime);
            const GridLayout layout = layOut(size, grid);
            const QRectF inside = QRectF(QPointF(), QSizeF(size)).adjusted(1, 1, -1, -1);
            for (auto text = layout.texts.begin(); text != layout.texts.end(); ++text) {
                const auto& box = text->box;
                EXPECT_TRUE(inside.contains(box)) << where << ": " << text->text.toStdString();
                for (const auto& line : layout.lines)
                    EXPECT_FALSE(line.block.intersects(box)) << where << ": " << text->text.toStdString();
                for (auto other = layout.texts.begin(); other != text; ++other)
                    EXPECT_FALSE(other->box.intersects(box))
                        << where << ": " << text->text.toStdString() << " on " << other->text.toStdString();
            }

            // The boxes hold all the ink of the texts.
            const QImage withTexts = drawn(size, grid);
            grid.showScales = false;
            const QImage bare = drawn(size, grid);
            int astray = 0;
            for (int y = 0; y < bare.height(); ++y) {
                for (int x = 0; x < bare.width(); ++x) {
                    const QPointF centre(x + 0.5, y + 0.5);
                    astray += withTexts.pixel(x, y) != bare.pixel(x, y) &&
                              std::ranges::none_of(layout.texts,
                                                   [&](const auto& t) { return t.box.contains(centre); });
                }
            }
            EXPECT_EQ(astray, 0) << where;
        }
    }
}

TEST_F(GridTexts, AllFitWhereThereIsRoom)
{
    // Eleven values, eleven times and the two labels.
    for (const QSize size : {QSize(512, 210), QSize(1280, 692), QSize(3000, 1500)})
        EXPECT_EQ(layOut(size, style(false)).texts.size(), 24U) << size.width();
}

} // namespace
} // namespace orvandel
