#include "objects/ObjectProgram.h"
#include "objects/kinds/BannerObject.h"
#include "objects/kinds/ImageButtonObject.h"
#include "objects/kinds/LabelObject.h"
#include "objects/kinds/SliderObject.h"

namespace orvandel {
namespace {

using ObjectKinds = ObjectProgram;

TEST_F(ObjectKinds, ACheckBoxRunsItsCodeWhenItsStateChanges)
{
    instruct({"oCheck.C=0,50,,,Pump, 1", "C.C=!SEND (ME) (C)"});
    EXPECT_EQ(instruct({"C=1", "C=,Fan"}), "");
    EXPECT_EQ(instruct({"C=0", "C=2", "C=3"}), "C 0\rC 2");
}

TEST_F(ObjectKinds, SlidersAndBarsHoldTheirValueToTheirRange)
{
    expectSteps({
        {"oVSlider.V", "(V)", "0"},
        {"V=50", "(V)", "50"},
        {"V=150,0,120", "(V)", "120"},
        {"V=,0,60", "(V)", "60"},
        {"oHSlider.H=0,0,,,200", "(H)", "200"},
        {"H=1e30", "(H)", "300"},
        {"H=212.5", "(H)", "212.5"},
        {"oHBar.B=0,0,,,50,80", "(B)", "50"},
        {"B=150,100", "(B)", "100"},
        {"B=,40", "(B)", "40"},
        {"B=-5", "(B)", "0"},
    });
    EXPECT_EQ(object<SliderObject>("H").position(), 212);
    EXPECT_EQ(instruct({"V.C=!SEND (V)", "V=60", "V=30", "V=30"}), "30");

    // A vertical slider passes the value that it held to its given limits on to the objects after it.
    instruct({"V.C=", "oLabel.Vz=0,0", "oLabel.Hz=0,0"});
    expectSteps({
        {"V*=150,0,100", "(V) (Vz)", "100 100"},
        {"V*=-5,,100", "(V) (Vz)", "0 -5"},
        {"H*=1e30,0,300", "(H) (Hz)", "300 1e30"},
    });
}

TEST_F(ObjectKinds, AlarmsFireOnEveryRedrawBeyondALimit)
{
    struct Case {
        std::string_view creation, value, sent;
    };
    const Case cases[] = {
        {"oMeter.M=0,50", "500", ""},
        {"oMeter.M=0,50,,,0,100,,80", "80", ""},
        {"oMeter.M=0,50,,,0,100,,80", "81", "81"},
        {"oMeter.M=0,50,,,0,1,0.1", "0.1", ""},
        {"oMeter.M=0,50,,,0,100,60,40", "50", "50\r50"},
        {"oGauge.M=0,50,,,0,100,60,40", "50", "50"},
        {"oMeter.M=0,50,,,0,100,20", "101", ""},
        {"oGauge.M=0,50,,,0,100,20", "101", "101"},
    };
    for (const auto& [creation, value, sent] : cases) {
        EXPECT_EQ(instruct({"M.DEL", creation, "M.C=!SEND ((ME))", concat("M=", value)}), sent) << creation;
        EXPECT_EQ(instruct({"M.M=5"}), sent) << creation;
        EXPECT_EQ(replyTo("!PPER 50,50"), sent) << creation;
    }
    expectSteps({{"M=,1,200,20,180", "(M) (M.RL) (M.RH) (M.SL) (m.sh)", "101 1 200 20 180"}});
}

TEST_F(ObjectKinds, AScaleWithoutSpanIsReportedOnceForEachSuchScale)
{
    const std::pair<std::string_view, bool> steps[] = {
        {"oMeter.M=0,50,,,5,5", true},
        {"M=3", false},
        {"M=4,5,5", false},
        {"M.M=1", false},
        {"M=,6,6", true},
        {"M=7", false},
        {"M=,0,10", false},
        {"M=,0,0", true},
        {"M=8", false},
        {"M=,0,10", false},
        {"M=,0,0", true},
        {"oGauge.G=0,50,,,1,1", true},
        {"G=2", false},
    };
    for (const auto& [instruction, reported] : steps) {
        takeLog();
        instruct({instruction});
        EXPECT_EQ(takeLog().size(), reported ? 1u : 0u) << instruction;
    }
    EXPECT_EQ(valueOf("(M) (G)"), "8 2");
}

TEST_F(ObjectKinds, ListVerbsKeepTheSelectionAndTheValueInStep)
{
    const auto* list = "(L) (L.I)/(L.C)";
    expectSteps({
        {"oList.L=0,50,,,,red,,green", list, " 0/2"},
        {"L=GREEN", list, "green 2/2"},
        {"L=blue", list, "blue 3/3"},
        {"L.A=a,b", list, "a,b 4/4"},
        {"L.I=2", list, "green 2/4"},
        {"L.INSERT=pink", list, "green 3/5"},
        {"L.R", list, "blue 3/4"},
        {"L.R=4", list, "blue 3/3"},
        {"L.I=0", list, " 0/3"},
        {"L.R=1", list, "pink 1/2"},
        {"L.CLR", list, "pink 0/0"},
    });
    for (int item = 0; item <= 1000; ++item)
        instruct({"L=" + std::to_string(item)});
    expectSteps({{"L.I=1", list, "1 1/1000"}});

    instruct({"oDrop.D=0,50,,-1,,red,green", "D.C=!SEND (D)"});
    EXPECT_EQ(valueOf("(D)"), "green");
    EXPECT_EQ(instruct({"D=green", "D.I=1", "D=blue"}), "red\rblue");
}

TEST_F(ObjectKinds, ListsAndStaticTextsLoadSectionsOfTheLookupFile)
{
    folder.write("Macro/dash.vqm", "");
    folder.write("Macro/dash.vqt", "colors:\r\nred\t1\r\n\r\ngreen\t2\r\nendlist\r\nother\r\n");
    send("!DEFS dash.VQM");
    expectSteps({
        {"oList.L=0,50,,,,old", "(L.C)", "1"},
        {"L.ADD=Colors:table", "(L) (L.C)", "red 2"},
        {"oSText.S=0,50,,,a\\n", "(S)", "a\\n"},
        {"S.A=colors:TABLE", "(S)", "a\\nred\\ngreen\\n"},
    });
    EXPECT_EQ(reportOf("L.A=none:TABLE"), "Object Error:  L.A=none:TABLE");
    EXPECT_EQ(valueOf("(L.C)"), "0");
}

TEST_F(ObjectKinds, TextsKeepTheirMarkersInTheValue)
{
    instruct({"oLabel.L=0,50,,,,12", "oSText.S", "L=a\\nb,7"});
    EXPECT_EQ(object("L").Value, "a\\nb");
    EXPECT_EQ(object<LabelObject>("L").Text(), "a\r\nb");
    EXPECT_TRUE(object<LabelObject>("L").isTransparent());

    for (int line = 0; line < 161; ++line)
        instruct({"S.A=" + std::string(200, 'x')});
    EXPECT_EQ(object("S").Value.size(), 30200);
}

TEST_F(ObjectKinds, ABannerStepsAtItsOwnSpeed)
{
    instruct({"oBanner.B=0,50,,,HI,,,,1"});
    for (const auto* shown : {"  HI  HI", " HI  HI", "HI  HI", "I  HI", "  HI  HI"}) {
        wait(200ms);
        EXPECT_EQ(object<BannerObject>("B").Text, shown);
    }
}

TEST_F(ObjectKinds, ImagesShowThePictureOfTheirValue)
{
    writePicture("on.png", Qt::green);
    writePicture("off.png", Qt::red);
    const auto shown = [&](std::string_view name) {
        const QImage& picture = object<ImageObject>(name).Picture().value();
        return picture.isNull() ? QColor() : picture.pixelColor(0, 0);
    };
    instruct({"oImgBut.B=0,50,,,off.png,,ON.png,1", "oImage.I", "I=on.png"});
    EXPECT_EQ(shown("B"), Qt::green);
    instruct({"B=2", "I.CLEAR"});
    EXPECT_EQ(shown("B"), Qt::red);
    EXPECT_EQ(shown("I"), QColor());
    instruct({"I=on.png"});
    EXPECT_EQ(shown("I"), Qt::green);

    folder.ship("Media/unknown.jpg");
    object<ImageButtonObject>("B").Image1 = "gone.png";
    object<ImageButtonObject>("B").release({});
    EXPECT_EQ(object<ImageObject>("B").Picture(), QImage(toQPath(folder / "Media/unknown.jpg")));
}

} // namespace
} // namespace orvandel
