// These tests run at one to one and again, in a process of their own, with QT_SCALE_FACTOR set to 1.25: the
// window, its bars, its panel and the fonts are then laid out as a scaled desktop lays them out.

#include "objects/kinds/PlotAreaObject.h"
#include "plot/Grid.h"
#include "support/WindowedProgram.h"

namespace orvandel {
namespace {

class OnTheScreen : public WindowedProgram {
protected:
    /// The texts of a plot area's grid, laid out for its picture as the window has sized it.
    std::vector<std::string> gridTexts(std::string_view name)
    {
        auto& area = dynamic_cast<PlotAreaObject&>(*app().objects.objTable.named(name).at(0));
        Picture& picture = area.picture();
        const Axes axes = area.axes();
        GridStyle style(state().ranges, state().displayOptions, {});
        style.gridLinesY = 10;
        style.xLabel = area.XLabel;
        style.Aunits = area.YLabel;
        const GridLayout layout = layOutGrid(picture.size(), picture.pixelRatio(),
                                             picture.toPixels(axes.graduatedArea()), axes, style);
        std::vector<std::string> texts;
        for (const GridLayout::Text& text : layout.texts)
            texts.push_back(toBytes(text.text));
        return texts;
    }
};

TEST_F(OnTheScreen, ASmallPlotAreaShowsEveryValueAndTime)
{
    // Windows of a screen of 1280 x 800 and of larger ones. At 1.25 the area of the first showed only every
    // other value, and neither 10.0 nor the last time.
    QWidget& window = app().mainWindow;
    activate(window);
    const double pixelRatio = window.devicePixelRatioF();
    send("!POBJ Clear\r!PPER 30,70\r!O oPlot.Small=65,98,20,20,0,10,A,A,0,1,1,s,V");
    for (int width = 1280; width <= 1600; width += 40) {
        for (int height = 800; height <= 1000; height += 20) {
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
            const auto texts = gridTexts("Small");
            EXPECT_EQ(texts.size(), 24U)
                << width << "x" << height << " at " << pixelRatio << ": " << testing::PrintToString(texts);
        }
    }
}

} // namespace
} // namespace orvandel
