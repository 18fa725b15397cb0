#include "app/Application.h"
#include "support/Program.h"
#include "support/Widgets.h"

#include <QClipboard>
#include <QPrinter>

#include <regex>

namespace orvandel {
namespace {

using namespace testing;

class PlotPictures : public Program {
protected:
    void printToFile() { app().files.printing.printer().setOutputFileName(toQPath(folder / "page.pdf")); }
    /// Says whether there was such a file.
    bool take(std::string_view name) { return std::filesystem::remove(folder / name); }

    bool printedLandscape()
    {
        const auto pdf = folder.read("page.pdf");
        std::smatch box;
        const bool found =
            std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"));
        take("page.pdf");
        return found && std::stod(box[1]) > std::stod(box[2]);
    }
};

TEST_F(PlotPictures, SnapshotsAreJpegFilesOfThePage)
{
    const Exchange cases[] = {
        {"!SNAP", "Untitled12-31_at_14-05-00.jpg"},
        {"!FORM ON\r!SNAP whole", "whole_12-31_at_14-05-00.jpg"},
        {"!FORM OFF\r!APDT OFF\r!TITL Tank 1\r!SNAP", "Tank 1.jpg"},
    };
    for (const auto& [lines, name] : cases) {
        EXPECT_EQ(replyTo(concat(lines, "\r!SEND (SNAPNAME)")), name);
        EXPECT_THAT(folder.read(concat("Data/", name)), StartsWith("\xFF\xD8"));
    }
    EXPECT_EQ(QImage(toQPath(folder / "Data/Tank 1.jpg")).size(), app().plot.viewedImage().size());

    app().files.snapshots.mnuClipboard_Click();
    EXPECT_TRUE(QGuiApplication::clipboard()->image() == app().plot.viewedImage());
}

TEST_F(PlotPictures, AFailedOrRefusedSnapshotWritesNothing)
{
    send("!APDT OFF\r!SNAP " + elsewhere / "x" + "\r!JPGQ high\r!SNAP x");
    EXPECT_THAT(*app().reports.status, EndsWith(":Snapshot Error"));
    EXPECT_FALSE(elsewhere.has("x.jpg") || folder.has("Data/x.jpg"));
}

TEST_F(PlotPictures, TheActionsRunOnceEachTimeTheMaximumIsReached)
{
    printToFile();
    const auto actionsRun = [&] {
        return take("Data/ASave.jpg") + take("Data/ASave.plt") + take("page.pdf");
    };
    send("!PNTS 2\r!MAXT\r!PLOT ON\r!APDT OFF\r!ASNP ON\r!ASAV ON\r!APRN ON\r1");
    EXPECT_EQ(actionsRun(), 0);
    send("2");
    EXPECT_EQ(actionsRun(), 3);
    send("3\r4");
    EXPECT_EQ(actionsRun(), 0);

    send("!MAXP\r!RSET");
    for (int line = 0; line < 2; ++line) {
        send("1,2");
        EXPECT_EQ(actionsRun(), 3);
    }

    send("!AUTT\r!FLSH ON\r1,2");
    EXPECT_EQ(actionsRun(), 0);
    wait(120s);
    send("1");
    EXPECT_EQ(actionsRun(), 3);
}

TEST_F(PlotPictures, SeveralPlotsCollectUntilThePageIsFull)
{
    Printing& printing = app().files.printing;
    printToFile();
    app().plot.resizePages({600, 300}, 1);
    send("!MPRN ON\r!PSIZ 50");
    for (int plot = 1; plot < 8; ++plot)
        send("!PRNT");
    const auto& size = child<QAction>(app().mainWindow, "mnuSize");
    EXPECT_TRUE(!size.isEnabled() && !take("page.pdf"));
    send("!PRNT");
    EXPECT_TRUE(size.isEnabled() && take("page.pdf"));

    send("!PRNT\r!DPRN");
    printing.mnuPrintNow_Click();
    EXPECT_FALSE(take("page.pdf"));
    send("!PRNT");
    printing.mnuPrintNow_Click();
    EXPECT_TRUE(take("page.pdf"));
}

TEST_F(PlotPictures, OnePlotPrintsLandscapeAndLeavesTheChosenOrientation)
{
    printToFile();
    QPrinter& printer = app().files.printing.printer();
    printer.setPageOrientation(QPageLayout::Portrait);
    send("!PRNT");
    EXPECT_TRUE(printedLandscape());
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);

    send("!MPRN ON\r!PRNT");
    app().files.printing.mnuPrintNow_Click();
    EXPECT_FALSE(printedLandscape());
    printer.setPageOrientation(QPageLayout::Landscape);
    send("!MPRN OFF\r!PRNT");
    EXPECT_TRUE(printedLandscape());
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PlotPictures, TheStatusLineSaysWhetherThePlotWasPrinted)
{
    Printing& printing = app().files.printing;
    printToFile();
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { send("!PRNT"); }, ":Plot printed"},
        {[&] { send("!MPRN ON\r!PSIZ 30\r!PRNT"); }, ":Plot added to the page"},
        {[&] { printing.mnuPrintNow_Click(); }, ":Plot printed"},
        {[&] { send("!PRNT\r!PRNT"); }, ":Plot added to the page"},
        {[&] { printing.mnuPrintNow_Click(); }, ":Page of plots printed"},
        {[&] { send("!PSIZ 0\r!PRNT"); }, " Plot not printed: The plot size must be above 0 %"},
        {[&] { send("!PSIZ 30\r!PRNT\r!PRNT"); }, ":Plot added to the page"},
        {[&] {
             printing.printer().setOutputFileName(toQPath(folder / "missing/page.pdf"));
             printing.mnuPrintNow_Click();
         },
         " Page of plots not printed: The printer cannot be opened"},
    };
    for (const auto& [print, status] : cases) {
        print();
        EXPECT_THAT(*app().reports.status, EndsWith(status));
    }
    settle();
}

TEST_F(PlotPictures, APrintThatFailsIsReportedAndDiscarded)
{
    app().files.printing.printer().setOutputFileName(toQPath(folder / "missing/page.pdf"));
    send("!MPRN ON\r!PRNT");
    app().files.printing.mnuPrintNow_Click();
    settle();
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("An error occurred printing the plot"));
    EXPECT_FALSE(app().files.printing.collecting);
}

} // namespace
} // namespace orvandel
