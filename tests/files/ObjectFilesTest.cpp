#include "app/Application.h"
#include "platform/TextFile.h"
#include "support/Program.h"

namespace orvandel {
namespace {

using namespace testing;

class SavedObjects : public Program {
protected:
    std::string section() { return app().files.objectSection.BuildObj({}); }

    void saveAndReopen()
    {
        queue("!FORM ON\r!APDT OFF\r!SAVP all");
        restart();
        app().files.plotFiles.OpenPlot(folder / "Data/all.plt");
        settle();
    }
};

TEST_F(SavedObjects, TheSectionHasItsExactLayout)
{
    queue("!O oButton.Start=10,70,20,5.26,Go,8\r!O Start.F=Sans,8,0,1\r!O Start.C=!SEND 1\r!O Start.V=0\r"
          "!O oList.L=1,2,3,4,9,a,b\r!O oTimer0.C=!BELL\r!O oTimer0=1.5");
    EXPECT_EQ(
        section(),
        withLineEnds("!POBJ Clear\n!PPER 100,100\n\n"
                     "' Set Back Color ******** \n!POBJ oBack=7\n\n"
                     "' Timer 0 code and interval ********\n!POBJ oTimer0.C=!BELL\n!POBJ oTImer0= 1.5\n\n"
                     "'   Start -- OBUTTON *****\n!POBJ oButton.Start=10.,70.,20.,5.3,Go,8\n"
                     "!POBJ Start.F=Sans,8,0,1\n!POBJ Start.V=0\n'-- Event Code\n!POBJ Start.C=!SEND 1\n\n\n"
                     "'   L -- OLIST *****\n!POBJ oList.L=1.,2.,3.,4.,9,a,b,\n!POBJ L.F=Arial,9,0,0\n",
                     lineEnd));
}

TEST_F(SavedObjects, EveryKindComesBackAsItWas)
{
    QImage(2, 2, QImage::Format_Mono).save(toQPath(folder / "Media/on.bmp"));
    queue("!O Clear\r!PPER 60,70\r!O oBack=0\r!O oAnalog.C=!O M=(AINVAL0)(ER)!BELL\r"
          "!O oButton.B=1,99,9,5,Go,12\r!O B.tip=Starts, at once\r!O oCheck.C=1,92,9,5,On,1,14,4,10\r"
          "!O oText.T=1,85,9,5,text,0,10,11\r!O T.U=(AINVAL1)\r!O oSText.S=1,78,9,9\r!O S.ADD=a,b\\nc\r"
          "!O oSText.Empty=1,68,9,9\r!O Empty.Clear\r!O oText.Blank=9,9,9,5\r!O Blank.Clear\r"
          "!O oLabel.L=1,58,9,5,two\\nlines,1,15,10,1\r"
          "!O oBanner.N=1,51,9,5,news,2,3,10,7\r!O oPlot.P=20,99,30,30,A,5.5,0,A,2,1,0,s,V\r"
          "!O oList.Long=20,60,9,20\r!O oDrop.D=30,60,9,5,10,x,y\r!O D.Add=1,5\r!O "
          "oHSlider.H=40,60,9,5,-5,50,7\r"
          "!O oVSlider.V=50,60,5,9,0,9,3\r!O oHBar.HB=60,60,9,5,20,2.5\r!O oVBar.VB=70,60,5,9,30,4\r"
          "!O oImgBut.IB=80,60,5,5,on.bmp,0,on.bmp,1\r!O oImage.I=90,60,5,5,on.bmp,1\r"
          "!O oMeter.M=20,30,20,20,-1,9,0,8\r!O oGauge.G=50,30,20,20,0,100,10,90");
    for (int item = 1; item <= 50; ++item)
        queue("!O Long.Add=" + std::to_string(item));
    const auto before = section();
    EXPECT_THAT(before, AllOf(HasSubstr("oImgBut.IB=80.,60.,5.,5.,on.bmp,0,on.bmp,1"),
                              HasSubstr("oPlot.P=20.,99.,30.,30.,A,5.5,0,A,2,1,0,s,V"),
                              HasSubstr("oText.T=1.,85.,9.,5.,text,0,10,11"), HasSubstr("!POBJ Blank.Clear"),
                              HasSubstr(",45,\r\n!POBJ Long.Add=46\r\n")));

    saveAndReopen();
    EXPECT_EQ(app().objects.objTable.objCount(), 19u);
    EXPECT_EQ(section(), before);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(SavedObjects, TheirTextsComeBackAsTheyStand)
{
    // Each line is substituted once as it is queued here: what it leaves is what is to come back.
    QImage(2, 2, QImage::Format_Mono).save(toQPath(folder / "Media/on [1].bmp"));
    queue("!O oButton.B=1,99,9,5,Go [40,CHR]now[41,CHR],12\r"
          "!O oText.T=1,85,9,5,[40,CHR]RTIME[41,CHR],0,10,11\r!O oList.L=20,60,9,20,10,[40,CHR]a[41,CHR]\r"
          "!O L.Add=[91,CHR]b[93,CHR]\r!O oImage.I=90,60,5,5,on [91,CHR]1[93,CHR].bmp,1\r"
          "!O oPlot.P=20,99,30,30,A,5.5,0,A,2,1,0,s [40,CHR]1[41,CHR],V\r!O B.C=!SEND (RTIME)");
    // A tip is substituted once more when it is set.
    app().objects.objTable.named("B").front()->setTip("(x) [y]");
    const auto before = section().substr(section().find("'   B "));
    EXPECT_THAT(before, AllOf(HasSubstr("Go (now)"), HasSubstr("tip=(x) [y]"), HasSubstr("(RTIME),0,10,11"),
                              HasSubstr(",(a),[b],"), HasSubstr("on [1].bmp"), HasSubstr("s (1),V"),
                              HasSubstr("C=!SEND (RTIME)")));

    saveAndReopen();
    EXPECT_THAT(section(), EndsWith(before));
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(SavedObjects, PlugInControlsKeepTheirProperties)
{
    folder.ship("Controls");
    state().security.ctlSecurityOK = true;
    queue("!O Clear\r!O Vistrel_OBJ.V=10,90,20,40\r!O Zembrit_OBJ.Z=50,90\r!O V.Text=Boiler\r!SSET plant");
    const auto before = section();
    EXPECT_THAT(before, AllOf(HasSubstr("!POBJ VISTREL_OBJ.V=10.,90.,20.,40.,"), HasSubstr("Boiler"),
                              Not(HasSubstr(".Load="))));

    queue("!O V.Text=Other\r!GSET plant");
    EXPECT_EQ(section(), before);

    prompts.answers = {Answer::Yes};
    saveAndReopen();
    EXPECT_THAT(folder.read("Data/all.plt"), HasSubstr("!O V.Load=Data Saved\r\n"));
    EXPECT_EQ(section(), before);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(SavedObjects, ATextIsCutAtItsCommaAndThatIsReported)
{
    queue("!O oText.T=1,85,9,5,text,14,4,11");
    app().objects.objTable.at(1)->Value = "1,5 volts";
    EXPECT_THAT(section(), HasSubstr("oText.T=1.,85.,9.,5.,1,14,4,11\r\n"));
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("cut at its comma")));
}

TEST_F(SavedObjects, SavedSettingsBringBackValuesAndAxes)
{
    const auto* layout =
        "!O oText.T=1,85,9,5\r!O T.C=!SEND (ME) ran\r!O oHSlider.H=40,60,9,5\r!O oImage.I=1,9,5,5\r!TDIV 60";
    queue(layout);
    queue("!O T=kept\r!O H=42\r!SPAN 5,50\r!TMAX 10\r!TMIN 120\r!RTIM ON\r!YLBL mV\r!SSET  my setup ");
    restart();
    queue(layout);

    EXPECT_EQ(replyTo("!GSET my setup"), "T ran");
    EXPECT_EQ(replyTo("!SEND (T) (H)"), "kept 42");
    const Ranges& ranges = state().ranges;
    EXPECT_THAT((std::array<double, 4>{ranges.AMIN, ranges.AMAX, ranges.TMIN, ranges.TMAX}),
                ElementsAre(5, 50, 120, 600));
    EXPECT_TRUE(ranges.mnuRealTime && *ranges.Aunits == "mV");
    EXPECT_THAT(section(), HasSubstr("oImage.I=1.,9.,5.,5.,,1"));
    EXPECT_THAT(takeLog(), IsEmpty());
}

} // namespace
} // namespace orvandel
