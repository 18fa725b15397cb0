#include "app/Application.h"
#include "support/Program.h"

namespace orvandel {

namespace {

using testing::ElementsAre;

TEST_F(Program, ANewPlotRestoresDefaultsAndKeepsTheRest)
{
    send("!PLOT ON\r!NPSU OFF\r!USEP ON\r!TITL Old\r!LOGY ON\r!SPAN 1,1000\r!TMIN 30\r!TMAX 90\r!RTIM "
         "ON\r!AMUL 2\r"
         "!FLSH ON\r!SAVD ON\r!NAMD other.txt\r!MVAR speed=5\r!MATH %m99=1\r!PCHR ;\r!TBAR OFF\r!HISS\r"
         "@LINE 1,2,3,4,5\r5,6\r!QSIZ 9000\r!NEWP");

    const Ranges& ranges = state().ranges;
    EXPECT_THAT((std::array{*ranges.AMIN, *ranges.AMAX, *ranges.TMIN, *ranges.TMAX, *ranges.AMUL}),
                ElementsAre(0, 250, 0, 120, 1));
    EXPECT_FALSE(ranges.mnuLogY || ranges.mnuRealTime || state().time.realTimeStamps);
    EXPECT_FALSE(state().plotOptions.mnuCircBuffer || state().fileOptions.mnuSavDat);
    EXPECT_EQ(*state().fileOptions.txtDatFileName, "SDat.txt");
    EXPECT_EQ(*state().windowOptions.plotTitle, "");
    EXPECT_TRUE(state().windowOptions.mnuShowTool);
    EXPECT_EQ(*state().inputOptions.parseChar, ",");
    EXPECT_EQ(*state().dataBoxes.lblData[3], "Data 3");
    EXPECT_EQ(state().rawdatain.queueSize(), 3000);
    EXPECT_EQ(state().history.DatPointer() + state().constantDrawings.drawLineCount(), 0u);
    EXPECT_EQ(replyTo("!SEND speed<%m99>(AINVAL1)"), "speed<>?");
    EXPECT_TRUE(state().plotOptions.mnuPlotData && state().macroOptions.mnuUsePlotMax);
}

TEST_F(Program, ALongMacroOutlivesItsOwnNewPlot)
{
    folder.write("Macro/long.vqm",
                 concat("INIT:\r!NEWP\r", join(std::vector<std::string>(2000, "!BELL"), "\r"), "\rENDMAC"));
    send("!MACR long");
    EXPECT_EQ(prompts.beeps, 2000);
}

TEST_F(Program, ANewPlotCanRunTheDefaultMacroInPlaceOfWhatWaits)
{
    folder.write("Macro/demo.vqm", "INIT:\r!SEND demo %m0 %m1\rENDMAC");
    EXPECT_EQ(replyTo("!DEFS Demo.vqm\r!DEFP 1,2\r!NPSU ON\r!NEWP\r!SEND dropped"), "demo 1 2");
    EXPECT_EQ(replyTo("{!NEWP}\r{!SEND kept}"), "demo 1 2\rkept");
}

TEST_F(Program, AResetRunsTheResetCodeBeforeTheResetRoutine)
{
    folder.write("Macro/demo.vqm", ".RESET:\r!SEND routine\rENDMAC");
    send("!DEFS demo.vqm\r!POBJ oReset.C=!SEND code(ER)!SEND more\r!TITL Kept");
    EXPECT_EQ(replyTo("!RSET\r!SEND after"), "code\rmore\rafter");
    send("!USER ON");
    EXPECT_EQ(replyTo("!RSET\r!SEND after"), "code\rmore\rroutine\rafter");
    EXPECT_EQ(trim(*state().windowOptions.plotTitle), "Kept");
    EXPECT_THAT(takeLog(), testing::IsEmpty());
}

TEST_F(Program, FileNewAsksAboutThePlotAndAboutTheObjects)
{
    constexpr auto aboutPlot = "Delete current drawing & configurations?";
    send("!TITL Old\r!NPSU ON\r!PPER 50,50");
    app().mainWindow.mnuNew_Click.notify();
    EXPECT_THAT(prompts.takeTexts(), ElementsAre(aboutPlot));
    EXPECT_TRUE(state().macroOptions.mnuNewPStartup);

    send("!POBJ oText.box=10,10,10,5");
    prompts.answers = {Answer::No, Answer::Yes};
    app().mainWindow.mnuNew_Click.notify();
    settle();
    EXPECT_THAT(prompts.takeTexts(), ElementsAre(aboutPlot, "Delete control objects?"));
    EXPECT_EQ(trim(*state().windowOptions.plotTitle), "Old");
    EXPECT_EQ(*state().windowOptions.plotPerX, 100);
    EXPECT_FALSE(state().macroOptions.mnuNewPStartup);

    prompts.answers = {Answer::Yes};
    app().mainWindow.mnuNew_Click.notify();
    EXPECT_THAT(prompts.takeTexts(), ElementsAre(aboutPlot)) << "no objects are left";
    EXPECT_EQ(*state().windowOptions.plotTitle, "");
}

} // namespace

} // namespace orvandel
