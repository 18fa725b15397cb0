#include "objects/ObjectProgram.h"
#include "objects/kinds/ButtonObject.h"
#include "objects/kinds/ListObject.h"
#include "objects/kinds/TextObject.h"

namespace orvandel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using ObjectInstructions = ObjectProgram;

TEST_F(ObjectInstructions, EveryKindHasItsDefaultPlaceAndValue)
{
    const Exchange kinds[] = {
        {"oButton", "10 5 "},   {"oCheck", "15 5 0"},
        {"oList", "15 21 "},    {"oText", "15 4 n"},
        {"oSText", "15 10 n"},  {"oLabel", "10 3 n"},
        {"oVSlider", "3 15 0"}, {"oHSlider", "15 5 0"},
        {"oMeter", "20 20 0"},  {"oGauge", "8 30 0"},
        {"oHBar", "15 3 0"},    {"oVBar", "3 15 0"},
        {"oImage", "10 15 0"},  {"OIMGBUT", "10 16 0"},
        {"oplot", "40 30 "},    {"oBanner", "15 3 n.... Banner Object  "},
    };
    for (const auto& [kind, expected] : kinds) {
        instruct({"n.DEL", concat(kind, ".n=12abc,90")});
        EXPECT_EQ(valueOf("(n.L) (n.T) (n.W) (N.h) (n)"), concat("12 90 ", expected)) << kind;
        EXPECT_EQ(object("n").pType(), "POBJ:" + upper(kind));
    }
}

TEST_F(ObjectInstructions, VerbsReachObjectsByNameAndPattern)
{
    instruct({"oLabel.Lamp1=0,50", "oLabel.lamp2=0,50", "oLabel.L=0,50", "oLabel.Lamp1=0,50"});
    expectSteps({
        {"LAMP*x=on", "(Lamp1) (lamp2) (L)", "on on L"},
        {"*.Set=all,12,0", "(L) (L.BC) (L.FC)", "all 12 0"},
        {"L.M=,40,,8", "(L.L) (L.T) (L.R) (L.B)", "0 40 10 32"},
        {"Lamp1.del", "(Lamp1) (lamp2)", "Lamp1 all"},
        {"oButton.Run=1,2", "(Run.L)", "1"},
    });
    instruct({"L*.V=False"});
    EXPECT_FALSE(object("lamp2").Visible);
    EXPECT_TRUE(object("Run").Visible);

    instruct({"L.tip=at (L.T)", "L.F=Serif,14,2"});
    EXPECT_EQ(object("L").ToolTipText, "at 40");
    EXPECT_EQ(object("L").font.FontSize, 14);
    EXPECT_TRUE(object("L").font.FontBold);
}

TEST_F(ObjectInstructions, FailuresAreReported)
{
    instruct({"oButton.B=0,50", "oMeter.M=0,50", "oImage.I=0,50", "oList.L=0,50"});
    const Exchange worded[] = {
        {"No*.RUN", " Plot Object No* not defined"},
        {"No.clr", " Plot Object No not defined"},
        {"B.Colour&=3", " Plot Object type B or function COLOUR0 not defined"},
        {"No.C=x", ""},
        {"No=1", ""},
        {"oButton.Lenient=0,0,5x", ""},
    };
    for (const auto& [instruction, report] : worded)
        EXPECT_EQ(reportOf(instruction), report) << instruction;

    for (const auto* failing : {"B.V=ON",
                                "B.M=x",
                                "B.M=,,-1",
                                "B.M=1e300",
                                "M=1,low",
                                "M=1,5,5",
                                "I.SF",
                                "I.F=,,1",
                                "I=missing.jpg",
                                "L.I=1",
                                "L.INSERT=x",
                                "L.R",
                                "B.R=1",
                                "B.D=LINE 0,0,1,1,0",
                                "oBack=16",
                                "oTimer0=soon",
                                "oTimer1=-1",
                                "oCheck.X=0,0,,,,,16",
                                "oText.X=0,0,,,,,,1e9",
                                "oHSlider.X=0,0,,,-2e9,2e9",
                                "oHBar.X=0,0,,,0"})
        EXPECT_EQ(reportOf(failing), concat("Object Error:  ", failing));
    EXPECT_TRUE(objects().objTable.named("X").empty());
    EXPECT_THAT(folder.read("log.txt"), HasSubstr("frmmain.PlotObj   >>> "));
}

TEST_F(ObjectInstructions, TheTableHolds128Objects)
{
    for (int i = 0; i < 128; ++i)
        instruct({"oLabel.L" + std::to_string(i)});
    EXPECT_EQ(reportOf("oButton.X"), "Maximum number of objects defined-64");
    EXPECT_EQ(reportOf("oCheck.X"), "Maximum number of objects defined-32");
    EXPECT_EQ(reportOf("oHBar.X"), " Maximum number of objects defined-64");

    const ObjectHandle last = objects().objTable.curObj;
    instruct({"L127.C=!SEND stale", "L127.DEL"});
    EXPECT_EQ(last.lock(), nullptr);
    EXPECT_EQ(instruct({"oButton.X", "X.RUN"}), "");
    EXPECT_EQ(objects().objTable.objCount(), 128);
}

TEST_F(ObjectInstructions, CodeKeepsItsMarkersUntilItRuns)
{
    instruct({"oButton.A", "oButton.B", "*.C=!SEND (me)(er)!SEND [1,+,1]"});
    EXPECT_EQ(instruct({"*.RUN"}), "B\r2\rA\r2");

    // Neither a drawing nor a repeat of the instruction's own start is cut out of a code.
    instruct({"A.C=!POBJ oBack.DRAW=LINE 0,0,1,1,0(ER)!POBJ A.C=x"});
    EXPECT_EQ(object("A").Code, "!POBJ oBack.DRAW=LINE 0,0,1,1,0(ER)!POBJ A.C=x");
}

TEST_F(ObjectInstructions, TimersRunTheirCodeAndTheFirstUpdatesTheObjects)
{
    instruct({"oHBar.n", "n.U=[((me)),+,1]", "oTimer0=2", "oTimer1.C=!SEND a(ER)!SEND b", "oTimer1=2.5"});
    wait(4500ms);
    EXPECT_EQ(takeSent(), "a\rb");
    EXPECT_EQ(valueOf("(n)"), "2");
}

TEST_F(ObjectInstructions, TheBackgroundTakesAColourAPictureOrAFrame)
{
    const Background& oBack = objects().oBack;
    writePicture("wall.png", Qt::green);
    instruct({"oBack=wall.png,10,10,20,20"});
    EXPECT_THAT(oBack.backImage(), EndsWith("/Media/wall.png"));
    EXPECT_EQ(oBack.frame, QRectF(0, 0, 100, 100));
    EXPECT_EQ(reportOf("oBack=gone.png"), "Object Error:  oBack=gone.png");
    EXPECT_THAT(oBack.backImage(), EndsWith("/Media/wall.png"));

    instruct({"oBack=15,0,0,200,50"});
    EXPECT_EQ(oBack.backImage(), "");
    EXPECT_EQ(oBack.BackColor(), paletteColours[15]);
    EXPECT_EQ(oBack.frame, QRectF(0, 0, 200, 50));
    instruct({"oBack=,10,100,90,0"});
    EXPECT_EQ(oBack.frame, QRectF(10, 100, 80, 100));
    EXPECT_EQ(oBack.BackColor(), paletteColours[15]);
    instruct({"oBack=7"});
    EXPECT_EQ(oBack.BackColor(), buttonFace);
    EXPECT_EQ(reportOf("oBack=16"), "Object Error:  oBack=16");
    EXPECT_EQ(oBack.BackColor(), buttonFace);
}

TEST_F(ObjectInstructions, ClearEmptiesWhatEachKindShows)
{
    instruct({"oButton.B=0,50,,,Go", "oText.T=0,50,,,typed", "oLabel.L=0,50,,,said", "oList.Li=0,50,,,,a,b",
              "oBanner.Ba=0,50,,,news", "oMeter.M=0,50", "M=40", "B.CLR=Stop"});
    EXPECT_EQ(object<ButtonObject>("B").Caption, "Stop");
    EXPECT_EQ(reportOf("*.CLR"), "");
    EXPECT_EQ(object<ButtonObject>("B").Caption, "");
    EXPECT_EQ(object<TextObject>("T").Text(), "");
    EXPECT_EQ(object<TextObject>("L").Text(), "");
    EXPECT_TRUE(object<ListObject>("Li").items().empty());
    EXPECT_EQ(valueOf("(T) (L) (Ba) (M)"), "typed said news 40");

    instruct({"*.DEL"});
    EXPECT_EQ(reportOf("*.CLR"), " Plot Object * not defined");
}

TEST_F(ObjectInstructions, ClearResetsTheWholeDashboard)
{
    send("!PPER 150,40");
    EXPECT_EQ(*state().windowOptions.plotPerX, 100);
    instruct({"oLabel.L", "oBack=12", "oReset.C=!SEND reset", "oTimer1.C=!SEND tick", "oTimer1=1"});
    EXPECT_EQ(valueOf("(oBack.BC)"), "12");
    EXPECT_EQ(replyTo("!RSET"), "reset");

    instruct({"  cLear "});
    send("!RSET");
    wait(2s);
    EXPECT_EQ(takeSent(), "");
    EXPECT_EQ(valueOf("(L)/(oBack.BC)"), "L/");
    EXPECT_EQ(*state().windowOptions.plotPerY, 100);
}

TEST_F(ObjectInstructions, DataLinesRunTheCodeOfObjectsNamedForThem)
{
    instruct({"oLabel.a_da_", "oLabel.DA_DM_", "oLabel.xDB_", "oLabel.idle", "*.C=!SEND (ME)",
              "oAnalog.C=!SEND analog (AINVAL0)"});
    EXPECT_EQ(replyTo("%01"), "");
    send("!PLOT ON");
    EXPECT_EQ(replyTo("7"), "DA_DM_\ra_da_\ranalog 7");
    EXPECT_EQ(replyTo("%01"), "xDB_");
    EXPECT_EQ(replyTo("hello"), "DA_DM_");

    objects().objTable.rename(object("idle"), "DB_too");
    EXPECT_EQ(replyTo("%10"), "DB_too\rxDB_");
}

} // namespace
} // namespace orvandel
