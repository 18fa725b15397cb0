#include "objects/ObjectProgram.h"
#include "objects/kinds/PlotAreaObject.h"
#include "objects/views/ObjectView.h"
#include "objects/views/ViewFactory.h"

namespace orvandel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class ObjectPictures : public ObjectProgram {
protected:
    ObjectPictures() { send("!PLOT ON"); }

    static QColor colourAt(const QImage& image, double x, double y)
    {
        return image.pixelColor(int(x * image.width()), int(y * image.height()));
    }
    QColor colourIn(std::string_view name, double x, double y)
    {
        return colourAt(object<CanvasObject>(name).Image(), x, y);
    }
};

TEST_F(ObjectPictures, APlotAreaIsDrawnInItsOwnRangesAndReplayed)
{
    send("!LOGY ON");
    instruct({"oPlot.P=0,50,,,0,10,0,10", "oPlot.Still=50,50,,,0,10,0,10,,,0", "P.DRAW=FREC 0,5,5,10,12",
              "Still.D=FREC 0,5,5,10,9", "P.D=FREC 5,0,10,5,9"});
    EXPECT_EQ(colourIn("P", 0.3, 0.3), Qt::red);
    EXPECT_EQ(colourIn("P", 0.7, 0.7), Qt::blue);

    // The short verb's drawing is not kept, so only an area that does not refresh still shows it.
    send("!REFR");
    EXPECT_EQ(colourIn("P", 0.3, 0.3), Qt::red);
    EXPECT_NE(colourIn("P", 0.7, 0.7), Qt::blue);
    EXPECT_EQ(colourIn("Still", 0.3, 0.3), Qt::blue);
    instruct({"Still.M=,,20,20"});
    EXPECT_EQ(colourIn("Still", 0.3, 0.3), Qt::blue);

    send("!RSET");
    EXPECT_NE(colourIn("Still", 0.3, 0.3), Qt::blue);
}

TEST_F(ObjectPictures, APlotAreasValueIsASampleOfItsChannel)
{
    expectSteps({
        {"oPlot.P=0,50,,,A,5,a,,2", "(P.AMIN) (P.AMAX) (P.TMIN)", "-123456 5 -123456"},
        {"P*.GRID=1,A,,60", "(P.AMIN) (P.AMAX) (P.TMAX)", "1 -123456 60"},
        {"P=3.5", "(AINVAL2)", "3.5"},
    });
}

TEST_F(ObjectPictures, ALowPlotAreaShowsItsLabelsWholeOnFreeGroundOrLeavesOutWhatCannotBeRead)
{
    // What an area with labels shows beyond the same area without them is the labels. At one pixel of the
    // screen to one of the panel, the two lowest areas have no room for a label large enough to read.
    send("!XLBL\r!YLBL");
    const struct {
        std::string size;
        bool units;
        bool time;
    } cases[] = {
        {"100,100", true, true}, {"40,30", true, true}, {"45,20", true, false}, {"30,15", false, false}};
    for (const auto& [size, units, time] : cases) {
        instruct({"oPlot.Bare=0,100," + size + ",0,10,0,5",
                  "oPlot.Named=0,100," + size + ",0,10,0,5,,,,Time,Volts"});
        const QImage bare = object<CanvasObject>("Bare").Image();
        const QImage named = object<CanvasObject>("Named").Image();
        int above = 0;
        int below = 0;
        int onOtherText = 0;
        int lowest = 0;
        for (int y = 0; y < named.height(); ++y) {
            for (int x = 0; x < named.width(); ++x) {
                if (bare.pixel(x, y) == named.pixel(x, y))
                    continue;
                ++(y < named.height() / 2 ? above : below);
                onOtherText += bare.pixelColor(x, y) != Qt::white;
                lowest = y;
            }
        }
        EXPECT_EQ(above > 20, units) << size << ": " << above;
        EXPECT_EQ(below > 20, time) << size << ": " << below;
        EXPECT_EQ(onOtherText, 0) << size;
        EXPECT_LT(lowest, named.height() - 1) << size << ": the time label is cut";
        instruct({"Bare.DEL", "Named.DEL"});
    }
}

TEST_F(ObjectPictures, APlotAreaIsShownAPixelOfItsPictureToAPixelOfTheScreenAtEveryScale)
{
    // The view paints onto a screen of its pixel ratio, on which it is a fraction of a pixel wider and higher
    // than a whole number, and at a place between the screen's pixels. It shows each pixel of the grid's
    // colour that its picture holds. A picture stretched over the view showed none at 1.25, and few at 1.5.
    const auto gridPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(0, 128, 0);
        return count;
    };
    for (const double pixelRatio : {1.0, 1.25, 1.5, 2.0}) {
        objects().setMetrics({QSize(1000, 500), pixelRatio, 1000});
        instruct({"oPlot.P=10,90,30.1,40.2,0,10,0,10,,,,Time,Volts"});
        QWidget panel;
        ObjectView* view = makeView(objects().objTable.named("P").at(0), objects(), app().plot, &panel);
        view->catchUpNow();
        ASSERT_EQ(view->size(), QSize(301, 201));
        QImage screen((QSizeF(310, 210) * pixelRatio).toSize(), QImage::Format_RGB32);
        screen.setDevicePixelRatio(pixelRatio);
        screen.fill(Qt::white);
        view->render(&screen, QPoint(3, 3));
        const int held = gridPixels(object<PlotAreaObject>("P").picture().image());
        EXPECT_GT(held, 1000) << pixelRatio;
        EXPECT_EQ(gridPixels(screen), held) << pixelRatio;
        instruct({"P.DEL"});
    }
}

TEST_F(ObjectPictures, DrawingsOnThePanelAndOnMetersLastUntilTheyAreRedrawn)
{
    instruct({"oMeter.M=0,50,,,0,100,0,100", "M.D=FREC 0,0,100,50,12", "oBack.D=FREC 0,0,50,50,12"});
    EXPECT_EQ(colourAt(objects().oBack.picture().image(), 0.25, 0.75), Qt::red);
    EXPECT_NE(colourAt(objects().oBack.picture().image(), 0.25, 0.25), Qt::red);
    EXPECT_EQ(colourIn("M", 0.5, 0.25), Qt::red);

    send("!REFR\r!POBJ M=5");
    EXPECT_NE(colourAt(objects().oBack.picture().image(), 0.25, 0.75), Qt::red);
    EXPECT_NE(colourIn("M", 0.5, 0.25), Qt::red);
}

TEST_F(ObjectPictures, ADrawingCannotRecurseOrDeleteItsObject)
{
    instruct({"oPlot.P", "oPlot.Flat=0,0,,,5,5"});
    for (const auto* instruction : {"P.D=POBJ P.D=POBJ P.D=LINE 0,0,1,1,0", "P.D=POBJ P.DEL",
                                    "P.D=POBJ Clear", "Flat.D=LINE 0,0,1,1,0"})
        EXPECT_THAT(reportOf(instruction), HasSubstr("Object Error")) << instruction;
    EXPECT_EQ(objects().objTable.objCount(), 2);
    EXPECT_EQ(valueOf("(AMIN) (AMAX)"), "0 250");
}

TEST_F(ObjectPictures, SnapshotsAreSavedOrReported)
{
    instruct({"oButton.B", "oMeter.M1=0,50", "oMeter.M2=0,50", "M*.SNAP"});
    EXPECT_EQ(valueOf("(SNAP)"), "M112-31_at_14-05-00.jpg");
    EXPECT_EQ(QImage(toQPath(folder / "Data/M112-31_at_14-05-00.jpg")).size(), QSize(160, 100));
    EXPECT_THAT(*app().reports.status, EndsWith("/Data/M112-31_at_14-05-00.jpg"));

    state().fileOptions.chkAppendDT = false;
    folder.write("Data/taken.jpg/file", "");
    EXPECT_EQ(reportOf("*.SNAP"), "Object Snapshot error occured");
    EXPECT_EQ(reportOf("M1.SNAP=nowhere/m"), "Object Snapshot error occured");
    EXPECT_THAT(reportOf("M1.SNAP=taken"), HasSubstr("Failed to save the picture to the file: '"));
    EXPECT_THAT(*app().reports.status, HasSubstr("Failed"));

    elsewhere.write("photo.jpg", "precious");
    prompts.answers = {Answer::No};
    instruct({"M1.SNAP=" + elsewhere / "photo"});
    EXPECT_EQ(elsewhere.read("photo.jpg"), "precious");
}

} // namespace
} // namespace orvandel
