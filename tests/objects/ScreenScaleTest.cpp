// These tests run at one to one and again, each time in a process of its own, with QT_SCALE_FACTOR set
// to 1.25 and to 1.5: the window, its bars, its panel and the fonts are then laid out as a scaled desktop
// lays them out, and the glyphs are drawn as it draws them.

#include "objects/kinds/PlotAreaObject.h"
#include "plot/Grid.h"
#include "plot/Pages.h"
#include "support/WindowedProgram.h"

namespace orvandel {
namespace {

class OnTheScreen : public WindowedProgram {
protected:
    /// Shows the main window with the plot beside a small plot area, and sizes it, in pixels of the screen,
    /// as a screen of 1280 x 800 or a larger one would, from maximised to a little lower.
    void forEachWindowSize(const std::function<void(QSize)>& check)
    {
        QWidget& window = app().mainWindow;
        activate(window);
        const double pixelRatio = window.devicePixelRatioF();
        send("!POBJ Clear\r!PPER 30,70\r!O oPlot.Small=65,98,20,20,0,10,A,A,0,1,1,s,V");
        for (int width = 1280; width <= 1600; width += 40) {
            for (int height = 740; height <= 1000; height += 20) {
                const QSize size = (QSizeF(width, height) / pixelRatio).toSize();
                // The window keeps itself on the screen, which offscreen is smaller than these: it is sized
                // again.
                for (int attempt = 0; attempt < 3 && window.size() != size; ++attempt) {
                    window.resize(size);
                    // The window lays out its bars and then its panel, each in an event of its own.
                    for (int pass = 0; pass < 3; ++pass)
                        settle();
                    wait(1s);
                }
                ASSERT_EQ(window.size(), size);
                ASSERT_EQ(find("picObj").devicePixelRatioF(), pixelRatio);
                check({width, height});
            }
        }
    }

    static std::vector<std::string> textsOf(const GridLayout& layout)
    {
        std::vector<std::string> texts;
        for (const GridLayout::Text& text : layout.texts)
            texts.push_back(toBytes(text.text));
        return texts;
    }

    static std::string nameOf(QSize window, const Picture& picture, const std::vector<std::string>& texts)
    {
        return std::to_string(window.width()) + "x" + std::to_string(window.height()) + " at " +
               QString::number(picture.pixelRatio()).toStdString() + ", a picture of " +
               std::to_string(picture.size().width()) + "x" + std::to_string(picture.size().height()) + ": " +
               testing::PrintToString(texts);
    }
};

TEST_F(OnTheScreen, ASmallPlotAreaShowsEveryValueAndTime)
{
    // At 1.25 the area on a maximised window of 1280 x 800 showed only every other value, and neither 10.0
    // nor the last time; lower windows at 1.25, and some at 1.5, lost values or times too.
    forEachWindowSize([&](QSize window) {
        auto& area = dynamic_cast<PlotAreaObject&>(*app().objects.objTable.named("Small").at(0));
        GridStyle style(state().ranges, state().displayOptions, {});
        style.gridLinesY = 10;
        style.xLabel = area.XLabel;
        style.Aunits = area.YLabel;
        const Picture& picture = area.picture();
        const Axes axes = area.axes();
        const auto texts = textsOf(layOutGrid(picture.size(), picture.pixelRatio(),
                                              picture.toPixels(axes.graduatedArea()), axes, style));
        // Eleven values, eleven times and both labels.
        EXPECT_EQ(texts.size(), 24U) << nameOf(window, picture, texts);
    });
}

TEST_F(OnTheScreen, ThePlotShowsEveryValueAndTime)
{
    // At 1.5 the plot beside that area showed only the values of four digits: those of five found no room
    // beside the grid at the smallest size. They are smaller now, and keep their gap to the grid.
    forEachWindowSize([&](QSize window) {
        const Target page = app().plot.pages().target();
        const Picture& picture = page.picture;
        GridStyle style(state().ranges, state().displayOptions, app().plot.coordinates().timeFormat());
        style.textScale = picture.pixelRatio();
        const QRectF area = picture.toPixels(page.axes.graduatedArea());
        const GridLayout layout = layOutGrid(picture.size(), picture.pixelRatio(), area, page.axes, style);
        const auto texts = textsOf(layout);
        // Eleven values, eleven times and the time label.
        ASSERT_EQ(texts.size(), 23U) << nameOf(window, picture, texts);
        for (std::size_t value = 0; value < 11; ++value)
            EXPECT_LE(layout.texts[value].box.right(), area.left() - 2) << nameOf(window, picture, texts);
    });
}

} // namespace
} // namespace orvandel
