#include "app/Application.h"
#include "files/FileBlocks.h"
#include "platform/Number.h"
#include "platform/TextFile.h"
#include "support/Program.h"

#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {
namespace {

using namespace testing;
using namespace std::string_literals;
using namespace std::string_view_literals;

class PlotFile : public Program {
protected:
    void open(std::string_view content)
    {
        prompts.files = {folder.write("Data/in.plt", content)};
        app().files.plotFiles.mnuOpenPlot_Click();
        settle();
    }

    std::string saved()
    {
        queue("!APDT OFF\r!SAVP out");
        return folder.read("Data/out.plt");
    }

    std::vector<std::string> records()
    {
        std::vector<std::string> texts;
        for (const Record& record : state().history)
            texts.push_back(concat(numberText(record.datTime()), '=', record.datLine()));
        return texts;
    }
};

TEST_F(PlotFile, HasItsExactLayout)
{
    send("!RSET\r!PLOT ON\r!TITL Tank\r!TSMP OFF\r@LINE 1,2,3,4,5\rPump on");
    wait(500ms);
    send("12,3.50\r%01");
    EXPECT_EQ(saved(), withLineEnds(R"("Ver 3.0"
"'Set as default macro
!DEFS (ME)
!SPAN  0, 250
!TMAX 120
!TITL Tank
!DISP D9 G2 A0 S0 B15 R
"
"@LINE 1,2,3,4,5 "
""
"MSG:Pump on"
STARTDATA:
37986.5868055556
3
"A0 ","12/31/2003 14:05:00.50",.5,"12"
"A1 ","12/31/2003 14:05:00.50",.5,"^ACHN  1,3.50, 1 "
"D  ","12/31/2003 14:05:00.50",.5,"%01"
)" + "\"\0\0\0\",,,\"\"\n"s,
                                    lineEnd));
    EXPECT_THAT(*app().reports.status, EndsWith(":Plot Saved"));
}

TEST_F(PlotFile, ReopensToTheSameFileAndPicture)
{
    send("!PNTS 40\r!PLOT ON\r!SPAN 1,1000\r!LOGY ON\r!TMAX 30\r!TMIN 2\r!TDIV 60\r!XLBL Minutes\r!YLBL mV\r"
         "!AMUL .5\r!GRID 4,5\r!RGAP ON\r!TGAP ON\r!AMSK 0.00\r!SQRD OFF\r!FLSH ON\r!FAMT 10\r!SAMT "
         "30\r!PAMT 5\r"
         "!MAXS\r!MAXT\r!RTIM ON\r!PMOD 1\r!AWTH 4\r!CMMR ON\r!DISP D1 G3 A4 S5 B7 R\r@TEXT "
         "50a,50a,12,1,Hello\rA message");
    for (int i = 1; i <= 8; ++i) {
        wait(3s);
        send(
            concat(std::to_string(i * i * 10), ",20\r%", i % 2 ? "01" : "10", "\r^TEXT 9,9,9,1,\"a\",\"b\""));
    }
    app().plot.redraw();
    const QImage picture = app().plot.viewedImage();
    const auto file = saved();

    restart();
    clock.set(dayCount(2010, 1, 1));
    open(file);
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_EQ(saved(), file);
    EXPECT_TRUE(app().plot.viewedImage() == picture);
}

TEST_F(PlotFile, ItsTextsReopenAsTheyStand)
{
    // As the windows set them, with no substitution in between.
    const std::string texts[] = {"Seconds (t)",  "[mV] (x)", "Run (RTIME) [1,+,1]",
                                 "Flow (l/min)", "(2)",      "LOGR (x)"};
    state().ranges.xLabel = texts[0];
    state().ranges.Aunits = texts[1];
    state().windowOptions.plotTitle = texts[2];
    state().dataBoxes.lblData[3] = texts[3];
    state().dataBoxes.getDValues[4] = texts[4];
    state().dataBoxes.lblData[5] = texts[5];
    queue("!PNTS 40\r@TEXT 1,1,1,0,a[40,CHR]b[41,CHR] [91,CHR]c[93,CHR]");
    const auto file = saved();

    restart();
    open(file);
    const std::string reopened[] = {
        *state().ranges.xLabel,
        *state().ranges.Aunits,
        std::string(trim(*state().windowOptions.plotTitle)),
        *state().dataBoxes.lblData[3],
        *state().dataBoxes.getDValues[4],
        *state().dataBoxes.lblData[5],
    };
    EXPECT_THAT(reopened, ElementsAreArray(texts));
    EXPECT_THAT(state().constantDrawings.drawLines(), Contains("@TEXT 1,1,1,0,a(b) [c] "));
    EXPECT_EQ(saved(), file);
}

TEST_F(PlotFile, AFullListOfConstantDrawingsReopensWithItsNewestLast)
{
    std::string lines;
    for (int i = 0; i < 504; ++i)
        lines += concat("@TEXT 1,1,1,0,", std::to_string(i), "\r");
    send(lines);
    const auto drawings = state().constantDrawings.drawLines();
    ASSERT_EQ(drawings.size(), 502u);
    EXPECT_EQ(drawings.back(), "@TEXT 1,1,1,0,503 ");
    const auto file = saved();

    restart();
    open(file);
    EXPECT_EQ(state().constantDrawings.drawLines(), drawings);
}

TEST_F(PlotFile, APlotOfManyBlocksReopensWhole)
{
    send("!PNTS 30000\r!PLOT ON");
    std::string lines;
    for (int i = 0; i < 3000; ++i)
        lines += concat(std::to_string(100'000 + i), ".125,2.5,-3,4e2,5,6,7,", std::to_string(i), '\r');
    send(lines);
    const auto file = saved();
    ASSERT_GT(file.size(), 16 * FileBlocks::defaultBlockSize);

    restart();
    open(file);
    EXPECT_EQ(state().history.DatPointer(), 24'000u);
    EXPECT_EQ(saved(), file);
}

TEST_F(PlotFile, AnUnreadableOrNewerFileLeavesThePlotAlone)
{
    send("!PLOT ON\r!TITL Mine\r7");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "An unspecified error"},
        {"Dear diary,\r\n", "An unspecified error"},
        {"\"Ver 3.1\"\r\n", "higher version"},
    };
    for (const auto& [content, message] : cases) {
        open(content);
        EXPECT_THAT(prompts.takeTexts(), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(std::string(trim(*state().windowOptions.plotTitle)), "Mine");
        EXPECT_THAT(records(), ElementsAre("0=7"));
    }
}

TEST_F(PlotFile, WhatArrivesWhileItOpensIsNotLost)
{
    send("!PLOT ON\r!TSMP OFF\r!SAVD ON\r1");
    state().rawdatain.receive("2\r");
    prompts.whileWaiting = [&] {
        send("3");
        EXPECT_THAT(records(), ElementsAre("0=1", "0=2"));
        return Answer::Yes;
    };
    open("\"Ver 3.0\"\nSTARTDATA:\n\n1\n\"A0 \",,9,\"5\"\n");
    EXPECT_THAT(records(), ElementsAre("9=5", "0=3"));
    EXPECT_EQ(folder.read("Data/SDat.txt"), "0.000, ,1\r\n0.000, ,2\r\n");
}

TEST_F(PlotFile, ALongRunOfItsLinesGoesOnInThePumpAfterItOpens)
{
    // Each data line's code counts it and sends the next, 30,000 times.
    prompts.files = {folder.write("Data/in.plt",
                                  "\"Ver 3.0\"\n\"!PLOT ON\r!POBJ oAnalog.C=!MATH %m1 = [%m1,+,1](ER)"
                                  "!IFTH %m1,<,30000,1\r1\"\n\"\"\nSTARTDATA:\n\n1\n\"A0 \",,9,\"5\"\n")};
    app().files.plotFiles.mnuOpenPlot_Click();
    const auto count = [&] { return toNumber(state().variables.macVars[1].text()); };
    EXPECT_GT(count(), 0);
    EXPECT_LT(count(), 30'000) << "the window was held for the whole run";
    EXPECT_THAT(records(), Contains("9=5"));
    wait(1s);
    EXPECT_EQ(count(), 30'000);
}

TEST_F(PlotFile, CancellingALongLoadLeavesThePlotAlone)
{
    send("!PLOT ON\r1");
    prompts.whileWaiting = [&] {
        send("2");
        return Answer::Cancel;
    };
    open("\"Ver 3.0\"\nSTARTDATA:\n\n0\n");
    EXPECT_THAT(records(), ElementsAre("0=1", "0=2"));
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(PlotFile, ATruncatedFileLoadsWhatIsWholeAndSaysSo)
{
    const std::string start =
        "\"Ver 3.0\"\n!TITL Cut\nSTARTDATA:\n#2004-01-15 13:45:00#\n1E+300\n\"A0 \",,1,\"5\"\n";
    for (const auto* rest : {"", "\"A0 \",\"1/1", "\"A0 \",,2,", "\"A0 \",,2,\"6"}) {
        open(start + rest);
        EXPECT_THAT(records(), ElementsAre("1=5")) << rest;
        EXPECT_EQ(state().history.maxPoints(), 101u);
        EXPECT_EQ(state().time.dataStartTime, dayCount(2004, 1, 15, 13, 45));
        EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("incomplete")));
    }
    open("\"Ver 3.0\"\n!TITL Cut\n!TITL Hal");
    EXPECT_EQ(std::string(trim(*state().windowOptions.plotTitle)), "Cut");
    EXPECT_TRUE(app().plot.formReady);
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("incomplete")));
}

TEST_F(PlotFile, ACountThatIsNotTheRecordsLoadsTheRecordsAndSaysSo)
{
    send("!PLOT ON\r1\r2\r3");
    const auto file = saved();
    const auto countAt = file.find("\r\n3\r\n") + 2;
    const struct {
        std::string count, reported;
    } cases[] = {
        {"999999999999999", "incomplete"},
        {"1e300", "incomplete"},
        {"-5", "gives -5 as its count"},
    };
    for (const auto& [count, reported] : cases) {
        // The slot of a history that has never been full, and of one that was reset.
        for (const auto emptySlot : {"\"\0\0\0\",,,\"\"\r\n"sv, "\"   \",,\"\",\"\"\r\n"sv}) {
            auto changed = file;
            changed.replace(changed.rfind("\r\n", changed.size() - 3) + 2, std::string::npos, emptySlot);
            changed.replace(countAt, 1, count);
            open(changed);
            EXPECT_THAT(records(), ElementsAre("0=1", "0=2", "0=3")) << count;
            EXPECT_THAT(takeLog(), ElementsAre(HasSubstr(reported))) << count;
        }
    }
}

TEST_F(PlotFile, APipeOrADeviceIsNoPlotFile)
{
    const auto pipe = folder / "Data/pipe.plt";
    const auto device = folder / "Data/zero.plt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", device.c_str()), 0);
    const std::pair<std::string, std::string_view> cases[] = {
        {pipe, "Not a regular file"},
        {device, "Not a regular file"},
        {folder / "Data/none.plt", "File not found"},
    };
    for (const auto& [path, reason] : cases) {
        prompts.files = {path};
        app().files.plotFiles.mnuOpenPlot_Click();
        EXPECT_THAT(prompts.takeTexts(), SizeIs(1));
        EXPECT_THAT(takeLog(), ElementsAre(HasSubstr(reason))) << path;
    }
}

TEST_F(PlotFile, AStartTimeKeepsTheFormThatItsFileGaveIt)
{
    const auto startOf = [](const std::string& file) {
        const auto start = file.find("STARTDATA:\r\n") + 12;
        return file.substr(start, file.find('\r', start) - start);
    };
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"#2004-01-15 13:45:00#", "#2004-01-15 13:45:00#"},
        {"#2004-01-15#", "#2004-01-15#"},
        {"#13:45:00#", "#13:45:00#"},
        {"38001.5729166667", "38001.5729166667"},
        {"", ""},
    };
    for (const auto& [start, written] : cases) {
        open(concat("\"Ver 3.0\"\nSTARTDATA:\n", start, "\n0\n\"   \",,\"\",\"\"\n"));
        EXPECT_EQ(startOf(saved()), written) << start;
    }
    open("\"Ver 3.0\"\nSTARTDATA:\n#2004-01-15 13:45:00#\n0\n\"   \",,\"\",\"\"\n");
    send("!PLOT ON\r5");
    EXPECT_EQ(startOf(saved()), "37986.5868055556");
}

TEST_F(PlotFile, EveryOlderLayoutOpens)
{
    const std::string axes =
        "500,2,0,60,\"Minutes\"\n-5,5,0,600,\"10:00:00\"\n\"1\",\"4\",\"2\",\"3\",\"3.5\"\n";
    const std::string look = "1,2,3,4,5,6\n3,4,1\n7,8\n";
    const std::string switches = "1,38001.5\n#TRUE#,#FALSE#\n-1,#FALSE#,#TRUE#,#TRUE#,0\n";
    const std::string end = "1\n\"@LINE 1,2,3,4,5 \"\n\"\"\n\"Hello\", world\n";
    const std::string data = "\"A\",\"x\",1,\"4\"\n\"A\",\"x\",2,3\n\"\",,,\"\"\n" + end;
    const std::string full = axes + look + switches + data;
    const struct {
        std::string version, content;
        std::size_t maxPoints;
        int gridLinesX;
        std::string Aunits;
        std::optional<double> dataMax;
        bool mnuTGAP;
    } cases[] = {
        {"0.96", axes + "1,\"4\"\n2,\"3\"\n,\n" + end, 501, 10},
        {"1.00", axes + data, 501, 10},
        {"1.10", axes + look + data, 501, 8},
        {"1.20", full, 500, 8},
        {"1.30", "3\n" + full, 500, 8},
        {"1.50", "\"V\"\n3\n" + full, 500, 8, "V"},
        {"2.10", "3,4\n\"V\"\n3\n" + full, 500, 8, "V", 4},
        {"2.20", "3,4\n\"V\"\n3\n-1\n" + full, 500, 8, "V", 4, true},
    };
    const Ranges& ranges = state().ranges;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.version);
        open(concat("\"Ver ", expected.version, "\"\n", expected.content));
        EXPECT_THAT(records(), ElementsAre("1=4", "2=3"));
        EXPECT_EQ(state().history.maxPoints(), expected.maxPoints);
        EXPECT_THAT((std::array<double, 3>{ranges.AMIN, ranges.TMAX, ranges.timeDivisor}),
                    ElementsAre(-5, 600, 60));
        EXPECT_EQ(*ranges.gridLinesX, expected.gridLinesX);
        EXPECT_EQ(*ranges.Aunits, expected.Aunits);
        EXPECT_EQ(*ranges.mnuTGAP, expected.mnuTGAP);
        EXPECT_EQ(state().statistics.dataMax, expected.dataMax);
        EXPECT_THAT(state().constantDrawings.drawLines(), ElementsAre("@LINE 1,2,3,4,5 "));
        EXPECT_THAT(state().lstMsgs.lines(), ElementsAre("\"Hello\", world"));
    }
    EXPECT_TRUE(ranges.mnuRealTime && !state().displayOptions.mnuDigital && !state().displayOptions.mnuGrid);

    open("\"Ver 0.9\"\n0," + axes + "1,2,3,4\n-1,0,0,0\nOld\n");
    EXPECT_THAT(records(), IsEmpty());
    EXPECT_EQ(*ranges.xLabel, "Minutes");
    EXPECT_THAT(state().lstMsgs.lines(), ElementsAre("Old"));
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(PlotFile, InstructionsComposeItsName)
{
    const Exchange cases[] = {
        {"!SAVP run1", "run112-31-03_at_14-05-00.plt"},
        {"!APDT OFF\r!SAVP", "Untitled_.plt"},
        {"!TITL At 12:30\r!SAVP", "At 12:30_.plt"},
    };
    for (const auto& [lines, name] : cases) {
        send(lines);
        EXPECT_TRUE(folder.has(concat("Data/", name))) << name;
    }
}

TEST_F(PlotFile, NamesOutsideAreAskedAboutOnce)
{
    const auto outside = elsewhere / "run";
    send(concat("!APDT OFF\r!SAVP ", outside, "\r!NAMA ", outside, "\r!TITL ../..", outside, "\r!SAVP"));
    EXPECT_THAT(prompts.takeTexts(), SizeIs(3));
    EXPECT_FALSE(elsewhere.has("run.plt"));
    EXPECT_EQ(*state().fileOptions.txtAuotSaveTitle, "ASave");

    prompts.answers = {Answer::Yes};
    send(concat("!SAVP ", outside, "\r!APDT ON\r!SAVP ", outside));
    EXPECT_THAT(prompts.takeTexts(), SizeIs(1));
    EXPECT_TRUE(elsewhere.has("run.plt") && elsewhere.has("run12-31-03_at_14-05-00.plt"));
}

TEST_F(PlotFile, TheSaveDialogNeverOffersALogThatWasOpened)
{
    prompts.files = {folder.write("Data/SDat.txt", "")};
    app().files.plotFiles.mnuOpenPlot_Click();
    app().files.plotFiles.mnuFileSavePlot_Click();
    EXPECT_EQ(prompts.fileBoxes.back().path, folder / "Data/Untitled.plt");
}

TEST_F(PlotFile, TheBoxesStartAtTheLastNameThatWasSaved)
{
    PlotFiles& files = app().files.plotFiles;
    const auto savedBy = [&](const std::string& path) {
        prompts.files = {path};
        files.mnuFileSavePlot_Click();
    };
    const auto boxesStartAt = [&](const std::string& path) {
        prompts.fileBoxes.clear();
        files.mnuFileSavePlot_Click();
        files.mnuOpenPlot_Click();
        ASSERT_THAT(prompts.fileBoxes, SizeIs(2));
        EXPECT_EQ(prompts.fileBoxes[0].path, path) << "save";
        EXPECT_EQ(prompts.fileBoxes[1].path, path) << "open";
    };

    boxesStartAt(folder / "Data/Untitled.plt");
    savedBy(elsewhere / "missing/trial.plt");
    boxesStartAt(folder / "Data/Untitled.plt");
    savedBy(elsewhere / "run.plt");
    boxesStartAt(elsewhere / "run.plt");
    savedBy(elsewhere / "missing/trial.plt");
    send("!SAVP missing/run");
    boxesStartAt(elsewhere / "run.plt");
    EXPECT_THAT(prompts.takeTexts(), Each("An unspecified error occured."));
}

TEST_F(PlotFile, AFailedSaveSaysSo)
{
    send("!SAVP missing/run");
    EXPECT_THAT(*app().reports.status, HasSubstr("Plot not saved"));
}

TEST_F(PlotFile, AFullDiskLeavesTheEarlierSaveWhole)
{
    send("!PNTS 5000\r!PLOT ON\r1,2\r!APDT OFF\r!SAVP kept");
    const std::string earlier = folder.read("Data/kept.plt");
    for (int i = 0; i < 2000; ++i)
        queue("3,4");

    {
        const FullDisk full(earlier.size());
        send("!SAVP kept");
    }

    EXPECT_THAT(*app().reports.status, HasSubstr("Plot not saved"));
    EXPECT_EQ(folder.read("Data/kept.plt"), earlier);
    send("!SAVP kept");
    EXPECT_GT(folder.read("Data/kept.plt").size(), earlier.size()) << "once there is room again";
}

TEST_F(PlotFile, AMacroSectionSetsThePortAfterTheNewPlotAndKeepsNoPassword)
{
    app().link.settings.optTCP = true;
    app().link.settings.txtPassword = std::string("secret");
    state().displayOptions.colorGrid = 0x123456;
    queue("!INTT 1.5\r!SAVD ON\r!QSIZ 3000");
    BuildOptions options{.chkComments = true, .chkPort = true, .chkNEWP = true, .chkPaging = true};
    app().files.settingsSection.BuildData(options);
    options.chkComments = false;
    const auto text = app().files.settingsSection.BuildData(options);
    EXPECT_THAT(splitLines(text),
                ElementsAre("'Set as default macro", "!DEFS (ME)", "!RSET", "!NPSU OFF", "!NEWP",
                            MatchesRegex("!PORT TCP,.*,[0-9]+,"), "!ECHO OFF", "@VPG1", "!DEFS (ME)",
                            "!USED ON", "!INTT  1.5", "!SAVD ON", "!SPAN  0, 250", "!TMAX 120", "!TITL ",
                            "!DISP D9 G A0 S0 B15 R"));
    EXPECT_EQ(options.txtDef, "\r\n~CPY0\r\n");
}

TEST_F(PlotFile, AMacroSectionHasAFixedLineForEachChangedSetting)
{
    queue(
        "!FORM ON\r!PSIZ 75\r!MPRN ON\r!NPSU ON\r!USEA ON\r!USEM ON\r!PARS ON\r!PCHR ;\r!ERRT OFF\r!INTT "
        "1.5\r"
        "!TSMP OFF\r!NAMM m.txt\r!NAMD d.txt\r!NAMA a\r!NAMS s\r!JPGQ 50\r!APDT OFF\r!SAVD ON\r!SAVM ON\r"
        "!ASAV ON\r!ASNP ON\r!APRN ON\r!AUTT\r!USEB ON\r!NUMB 4\r!CSUM ON\r!QSIZ 5000\r!PNTS 1000\r!LOGY ON\r"
        "!SPAN 1,50\r!TMAX 300\r!TMIN 3\r!XLBL Minutes\r!TDIV 60\r!YLBL mV\r!AMUL 2\r!MAXS\r!MAXT\r!SQRD "
        "OFF\r"
        "!AMSK 0.00\r!CMMR ON\r!SHFT ON\r!TITL Oven\r!FLSH ON\r!FAMT 10\r!SAMT 30\r!PAMT 5\r!RTIM ON\r"
        "!GRID 4,5\r!PMOD 2\r!RGAP ON\r!TGAP ON\r!BIMG 0,0,100,100,back.png\r!DISP D1 A4 S5 B7\r"
        "!LBLD2,Flow\r!SETD2,7\r!AWTH 3");
    BuildOptions options{.chkComments = true,
                         .chkNPSU = true,
                         .chkConnect = true,
                         .buttons = {{"Go", "!SEND 1"}, {"Stop", "!SEND 0"}},
                         .txtObjects = "x",
                         .txtDef = "x",
                         .txtReset = "x",
                         .txtTimer = "x",
                         .txtdblClick = "x",
                         .txtVariables = "x",
                         .txtConstDraw = "x"};
    EXPECT_EQ(app().files.settingsSection.BuildData(options), withLineEnds(R"('Set as default macro
!DEFS (ME)
!MACR .OBJECTS
' Use entire form for saves/printing
!FORM ON
' Set as default/startup macro
!DEFS (ME)
' Set size of printed plots
!PSIZ 75
' Print multiple plots per page
!MPRN ON
' Run macro on New Plots
!NPSU ON
' Use default macro
!USED ON
' Use analog data for macro
!USEA ON
' Use messages for macro
!USEM ON
' Use Special data parsing
!PARS ON
!PCHR ;
' Disable ASCII err trapping
!ERRT OFF
' Set timer interval (seconds)
!INTT  1.5
' Use TIMER macro routine
!USET ON
' Use RESET Macro routine
!USER ON
' Use DLBCLICK Routine
!USEC ON
' Disable time stamping
!TSMP OFF
' Message file name
!NAMM m.txt
' Data File name
!NAMD d.txt
' Autosave plot name
!NAMA a
' Autosave snapshot name
!NAMS s
' JPEG Quality
!JPGQ 50
' Append date/time off
!APDT OFF
' Save data to file
!SAVD ON
' Save messages to file
!SAVM ON
' Auto save plots
!ASAV ON
' Take auto-snapshots
!ASNP ON
' Auto print plot
!APRN ON
' Auto based on time
!AUTT
' Use Binary data
!USEB ON
' Set number of bytes
!NUMB  4
' Use binary checksum
!CSUM ON
' Set Queue size
!QSIZ 5000
' Set analog span
!SPAN  1, 50
' Set max time
!TMAX 300
' Set min time
!TMIN 3
' Set X label
!XLBL Minutes
' Set time Divisor
!TDIV  60
' Set Y Label
!YLBL mV
' Set Analog multiplier
!AMUL  2
' Set number of samples
!PNTS 1000
' Stop at Max points
!MAXS
' Stop at max time
!MAXT
' Don't square digital lines
!SQRD OFF
' Set analog mask
!AMSK 0.00
' Clear min/max on reset
!CMMR ON
' Shift left at max
!SHFT ON
' Title plot
!TITL Oven
' Flush old data
!FLSH ON
' Set flush amount
!FAMT  10
' Set max shift amount
!SAMT  30
' Set plot shift amount 
!PAMT  5
' Show real time
!RTIM ON
' Set number of grid lines X and Y
!GRID  4, 5
' Log Y Scale
!LOGY ON
' Plot mode 2 (0-255)
!PMOD  2
' Right graphics gap
!RGAP ON
' Top graphics gap
!TGAP ON
' Set background image
!BIMG 0,0,100,100,back.png
' Set display information
!DISP D1 A4 S5 B7

!LBLD 2,Flow
!SETD 2,7
' Set analog width
!AWTH  3
' Macro buttons
!BUTC 0,Go,!SEND 1
!BUTC 1,Stop,!SEND 0
' Start-up macro on new plot
!NPSU ON
!MACR .VARIABLES
!MACR .DCONST
' Reset the plot
!RSET
!TMIN  3
' Enable plotting
!PLOT ON
' Connect on port
!CONN ON)",
                                                                           lineEnd));
}

} // namespace
} // namespace orvandel
