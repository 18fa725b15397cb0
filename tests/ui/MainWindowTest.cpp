#include "support/WindowedProgram.h"

#include <QComboBox>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QToolBar>

namespace orvandel {

namespace {

using testing::ElementsAre;

class MainWindow : public WindowedProgram {
protected:
    std::string panelText(const QString& key)
    {
        return toBytes(child<QLabel>(find("sbStatusBar"), key).text());
    }

    std::string visibleMenus()
    {
        QString captions;
        for (const QAction* menu : app().mainWindow.menuBar()->actions())
            captions += menu->isVisible() ? menu->text() : "";
        return toBytes(captions);
    }
};

TEST_F(MainWindow, ButtonItemAndInstructionShareEachOption)
{
    const struct {
        const char* button;
        const char* item;
        const char* switchOff;
    } options[] = {
        {"Plot", "mnuPlotData", "!PLOT OFF"},      {"Stop", "mnuResetStop", "!MAXR"},
        {"Shift", "mnuShiftLeftMax", "!SHFT OFF"}, {"TimeStamp", "mnuTimeStamp", "!TSMP OFF"},
        {"Connect", "mnuConnect", "!CONN OFF"},
    };
    for (const auto& [button, item, switchOff] : options) {
        SCOPED_TRACE(button);
        queue(switchOff);
        EXPECT_FALSE(isChecked(button) || isChecked(item));
        click(button);
        EXPECT_TRUE(isChecked(button) && isChecked(item));
        click(item);
        EXPECT_FALSE(isChecked(button) || isChecked(item));
    }
}

TEST_F(MainWindow, ConnectStaysReleasedWhenThePortRefuses)
{
    click("Connect");
    port.refusal = "Permission denied";
    click("Connect");
    EXPECT_FALSE(isChecked("Connect"));
    EXPECT_FALSE(isChecked("mnuConnect"));
}

TEST_F(MainWindow, ExactlyOneItemOfAPairIsChecked)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"mnuMaxTimeReset", "mnuResetPntsMax"},
        {"mnuAutoTime", "mnuAutoPoints"},
        {"mnuArea2", "mnuArea1"},
        {"mnuView1", "mnuView0"},
        {"mnuDraw1", "mnuDraw0"},
    };
    for (const auto& [first, second] : pairs) {
        for (const char* clicked : {first, first, second, second}) {
            click(clicked);
            EXPECT_EQ(isChecked(first), clicked == first) << clicked;
            EXPECT_EQ(isChecked(second), clicked == second) << clicked;
        }
    }
}

TEST_F(MainWindow, StatusPanelsSpellTheOptions)
{
    EXPECT_EQ(panelText("Display"), "GDARS V0 D0");
    EXPECT_EQ(panelText("logging"), "-P");

    queue("!FLSH OFF");
    for (const char* item :
         {"mnuMacTimed", "mnuMacClick", "mnuSavDat", "mnuSaveMsgs", "mnuAutoTime", "mnuMaxTimeReset",
          "mnuCircBuffer", "mnuArea2", "mnuDigital", "mnuValues", "mnuView1"})
        click(item);
    EXPECT_EQ(panelText("Macro"), "STC");
    EXPECT_EQ(panelText("logging"), "DM-T");
    EXPECT_EQ(panelText("Plot"), "T F2");
    EXPECT_EQ(panelText("Display"), "GAR V1 D0");

    send("!NONE");
    EXPECT_THAT(panelText("Status"), testing::EndsWith("NONE -- Invalid Command Code"));
}

TEST_F(MainWindow, ALogThatCannotBeWrittenStaysInTheStatusBarUntilItIs)
{
    send("!TSMP OFF\r!PLOT ON\r!SAVD ON\r1");
    wait(100ms);
    const auto log = folder / "Data/SDat.txt";
    const auto failure = concat("14:05:00 Cannot write the log: File too large: ", log);
    {
        const FullDisk full(folder.read("Data/SDat.txt").size());
        send("2\r3");
        EXPECT_EQ(panelText("Status"), failure);
        EXPECT_EQ(panelText("logging"), "D!-P");

        // Neither a reset of the plot nor a later message takes it away.
        send("!RSET\r4");
        wait(2s);
        EXPECT_EQ(panelText("Status"), failure);
        send("!NONE");
        EXPECT_EQ(panelText("Status"), concat(failure, "   14:05:02:NONE -- Invalid Command Code"));
        send("!SAVD OFF");
        EXPECT_EQ(panelText("logging"), "D!-P") << "the held lines are still to be written";
    }
    wait(1s);
    EXPECT_EQ(panelText("Status"), concat("14:05:03:The log is written again: ", log));
    EXPECT_EQ(panelText("logging"), "-P");
    EXPECT_EQ(folder.read("Data/SDat.txt"), "0.000, ,1\r\n0.100, ,2\r\n0.100, ,3\r\n0.000, ,4\r\n");
}

TEST_F(MainWindow, PromptsStoreTheAnswerAndCancelChangesNothing)
{
    const struct {
        const char* item;
        const char* answer;
        const char* caption;
    } cases[] = {
        {"mnuSize", "60 percent", "Plot Size (60%)"},          {"mnuSetBytes", "4", "Number of Bytes (4)"},
        {"mnuParseChar", "&", "Special Parse Delimiter (&&)"}, {"mnuFlushAmount", "10", "Flush Amount (10%)"},
        {"mnuShiftAamount", "30", "Shift Amount (30%)..."},    {"mnuShiftvar", "5", "Shift plot amount (5%)"},
        {"mnuValueMask", "0.00", "Value Mask (0.00)..."},
    };
    for (const auto& [item, answer, caption] : cases) {
        prompts.typed = {answer};
        click(item);
        EXPECT_EQ(textOf(item), caption);
        click(item);
        EXPECT_EQ(textOf(item), caption);
    }

    prompts.typed = {"abc"};
    click("mnuFlushAmount");
    EXPECT_EQ(textOf("mnuFlushAmount"), "Flush Amount (0%)");

    for (const char* unusable : {"0", "5000"}) {
        prompts.typed = {unusable};
        click("mnuSetBytes");
        EXPECT_EQ(*state().inputOptions.lenBinary, 4) << unusable;
    }
}

TEST_F(MainWindow, TimePromptsSpeakTheUnitOfTheAxis)
{
    const Ranges& ranges = state().ranges;
    click("mnuMin");
    prompts.typed = {"3", "0.5"};
    click("mnuTmax");
    click("mnuTmin");
    EXPECT_EQ(prompts.inputBoxes.front().text, "2");
    EXPECT_EQ(std::pair(*ranges.TMIN, *ranges.TMAX), std::pair(30.0, 180.0));
    EXPECT_EQ(textOf("txtTimeMax"), "3");

    click("mnuSec");
    prompts.typed = {"abc"};
    click("mnuTmax");
    click("mnuTmax");
    EXPECT_EQ(*ranges.TMAX, 180);
    prompts.typed = {"12.5"};
    click("mnuTmax");
    EXPECT_EQ(*ranges.TMAX, 12.5);
    EXPECT_EQ(textOf("txtTimeMax"), "12.5");
}

TEST_F(MainWindow, BarsFollowTheirInstructionsAndShortcutsOutliveTheMenus)
{
    activate(app().mainWindow);
    const auto allMenus = visibleMenus();
    send("!TBAR\r!SBAR OFF\r!MENU OFF\r!MENU OFF");
    EXPECT_FALSE(find("tbToolBar").isVisible());
    EXPECT_FALSE(find("frmT").isVisible());
    EXPECT_EQ(visibleMenus(), "&Defined");

    QTest::keyClick(&app().mainWindow, Qt::Key_F2);
    EXPECT_TRUE(find("tbToolBar").isVisible());
    QTest::keyClick(&app().mainWindow, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(visibleMenus(), allMenus);
}

TEST_F(MainWindow, OnlyFunctionKeysWorkFromTheWindowsOverIt)
{
    app().mainWindow.show();
    activate(app().optionsWindow);
    QTest::keyClick(&app().optionsWindow, Qt::Key_F6);
    EXPECT_FALSE(isChecked("mnuConnect"));
    QTest::keyClick(&app().optionsWindow, Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(isChecked("mnuMacTimed"));
}

TEST_F(MainWindow, TextBoxesKeepTheirEditingKeys)
{
    activate(app().mainWindow);
    auto& box = find<QLineEdit>("txtGetD");
    box.setFocus();
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_Z})
        QTest::keyClick(&box, key, Qt::ControlModifier);
    EXPECT_FALSE(isChecked("mnuNewPStartup"));
    EXPECT_THAT(prompts.takeTexts(), testing::IsEmpty());

    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(isChecked("mnuNewPStartup"));
}

TEST_F(MainWindow, SpanListsSetAndShowTheRanges)
{
    auto& list = find<QComboBox>("cboASpans");
    list.setEditText("-5,15");
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(replyTo("!SEND (AMIN) (AMAX)"), "-5 15");

    send("!SPAN 1,2\r!TMAX 30");
    EXPECT_EQ(find<QComboBox>("cboASpans").currentText(), "1,2");
    EXPECT_EQ(find<QComboBox>("cboTSpans").currentText(), "0,30");

    click("Adouble");
    EXPECT_EQ(find<QComboBox>("cboASpans").currentText(), "1,3");
}

TEST_F(MainWindow, ShowsTitleUserStatusAndFill)
{
    send("!TITL Oven\r!USRS <b>hot</b>\r!PNTS 4\r!PLOT ON\r1");
    EXPECT_EQ(app().mainWindow.windowTitle(), "Oven - Orvandel");
    EXPECT_EQ(textOf("txtUserStatus"), " <b>hot</b>");
    EXPECT_EQ(find<QProgressBar>("PbarPoints").value(), 25);
}

TEST_F(MainWindow, AStatusThatIsCutIsGivenWholeAsTheTooltip)
{
    writeFile(elsewhere / "settings/OrvandelV3.conf", "[settings\n");
    restart();
    QWidget& window = app().mainWindow;
    activate(window);
    auto& status = child<QLabel>(find("sbStatusBar"), "Status");
    const auto shown = [&] { return toBytes(status.text()); };
    const auto tip = [&] { return toBytes(QTextDocumentFragment::fromHtml(status.toolTip()).toPlainText()); };
    ASSERT_THAT(shown(), testing::EndsWith("It is left as it is, and the program runs on its defaults."));

    for (const int width : {1280, 640, 2560}) {
        window.resize(width, 800);
        flushFrameUpdates(window);
        SCOPED_TRACE(width);
        const bool fits = status.fontMetrics().horizontalAdvance(status.text()) < status.width() - 8;
        EXPECT_EQ(tip(), fits ? "Displays last status or error messages" : shown());
        EXPECT_EQ(fits, width == 2560);
    }
}

TEST_F(MainWindow, TheStartHintIsShownInTheEmptyStatusBoxAndNeverTakenForItsText)
{
    folder.ship("Macro/startup.vqm");
    const auto& box = find<QLineEdit>("txtUserStatus");
    const std::string hint = "Plot > Configure Port, then F6 connects and F7 plots.";
    const struct {
        std::string lines;
        std::string status;
        std::string shown;
    } cases[] = {
        {"", "User Status", ""},
        {"!MACR STARTUP", "", hint},
        {"!STAT Oven on", "Oven on", ""},
        {"!STAT", "", ""},
    };
    for (const auto& [lines, status, shown] : cases) {
        EXPECT_EQ(replyTo(lines + "\r!SEND (STATUS)"), status) << lines << ", as the page prints it";
        EXPECT_EQ(toBytes(box.placeholderText()), shown) << lines;
    }
}

TEST_F(MainWindow, TheUserStatusBoxShowsTheStartHintWhole)
{
    // 853 pixels are the width of a screen of 1280 at a scale of 1.5, where the hint was cut after "F6 co".
    QWidget& window = app().mainWindow;
    window.resize(853, 533);
    activate(window);
    send("!STAT Plot > Configure Port, then F6 connects and F7 plots.");
    const auto& box = find<QLineEdit>("txtUserStatus");
    const int needed =
        box.fontMetrics().horizontalAdvance(box.text()) + 2 * box.fontMetrics().averageCharWidth();
    EXPECT_GE(box.width(), needed);
}

TEST_F(MainWindow, TakesItsShareOfTheScreen)
{
    QWidget& window = app().mainWindow;
    const QSize screen = window.screen()->size();
    send("!APER 90,50%");
    EXPECT_EQ(window.size(), QSize(screen.width() * 9 / 10, screen.height() / 2));
    send("!APER -1E300");
    EXPECT_EQ(window.size(), window.minimumSizeHint());
    send("!APER 250");
    EXPECT_TRUE(window.isMaximized());
}

TEST_F(MainWindow, ClosesOnlyWhenDisconnectedAndComesBackAsItWas)
{
    send("!APER 90,60");
    const QSize size = app().mainWindow.size();
    app().mainWindow.show();
    click("Logs");
    find("frmLog").resize(700, 400);
    click("mnuUseStartup");

    click("mnuFileExit");
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("Please disconnect before closing"));
    EXPECT_TRUE(app().mainWindow.isVisible());

    click("mnuConnect");
    click("mnuFileExit");
    EXPECT_FALSE(app().mainWindow.isVisible());
    EXPECT_FALSE(find("frmLog").isVisible());

    restart();
    EXPECT_FALSE(app().mainWindow.isMaximized());
    EXPECT_EQ(app().mainWindow.size(), size);
    EXPECT_FALSE(isChecked("mnuUseStartup"));
    click("Logs");
    EXPECT_EQ(find("frmLog").size(), QSize(700, 400));
}

TEST_F(MainWindow, ClosedWhileMinimisedItComesBackAsBefore)
{
    send("!CONN OFF\r!APER 90,60");
    const QSize size = app().mainWindow.size();
    app().mainWindow.show();
    click("mnuFileExit");
    restart();
    app().mainWindow.show();
    app().mainWindow.showMinimized();
    click("mnuConnect");
    click("mnuFileExit");

    restart();
    EXPECT_EQ(app().mainWindow.windowState(), Qt::WindowNoState);
    EXPECT_EQ(app().mainWindow.size(), size);
}

TEST_F(MainWindow, ATooLargeStoredPlacementStillFitsTheScreen)
{
    SettingsStore::Section stored = app().store.section();
    for (const auto& [name, twips] : {std::pair("MainLeft", -9e6),
                                      {"MainTop", 9e6},
                                      {"MainWidth", 9e6},
                                      {"MainHeight", 9e6},
                                      {"MainState", 0.0}})
        stored.saveNumber(name, twips);
    restart();
    QWidget& window = app().mainWindow;
    window.show();
    // The frame is known once the window is shown, and the window is checked a moment later.
    QTest::qWait(300);
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

TEST_F(MainWindow, WindowButtonsShowHideAndRestore)
{
    const std::pair<const char*, const char*> windows[] = {
        {"Options", "frmOptions"}, {"Values", "frmValues"}, {"Messages", "frmMsgs"}, {"Logs", "frmLog"}};
    for (const auto& [button, name] : windows) {
        SCOPED_TRACE(name);
        QWidget& window = find(name);
        click(button);
        EXPECT_TRUE(window.isVisible());
        window.showMinimized();
        click(button);
        EXPECT_TRUE(window.isVisible() && !window.isMinimized());
        click(button);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(MainWindow, EveryItemRunsAndHasAShortcutOfItsOwn)
{
    // The first two open the desktop's own dialogs.
    const QStringList skipped = {"mnuFilePrint", "mnuFilePageSetup", "mnuFileExit"};
    QSet<QKeySequence> shortcuts;
    for (QAction* item : app().mainWindow.menuBar()->findChildren<QAction*>(QRegularExpression("^mnu"))) {
        SCOPED_TRACE(toBytes(item->objectName()));
        if (!item->shortcut().isEmpty()) {
            EXPECT_FALSE(shortcuts.contains(item->shortcut()));
            shortcuts.insert(item->shortcut());
        }
        if (!skipped.contains(item->objectName()))
            click(item->objectName());
    }
    EXPECT_THAT(folder.read("log.txt"), testing::Not(testing::HasSubstr("_Click >>>")));
    EXPECT_EQ(shortcuts.size(), 43);
}

TEST_F(MainWindow, CameraNamesTheSnapshotAfterTheTitle)
{
    state().fileOptions.chkAppendDT = false;
    click("Camera");
    EXPECT_TRUE(folder.has("Data/Untilted.jpg"));
    send("!TITL Oven");
    click("Camera");
    EXPECT_TRUE(folder.has("Data/Oven.jpg"));
}

TEST_F(MainWindow, HelpOpensThePagesInTheProgramFolder)
{
    for (const char* item : {"mnuHelpContents", "mnuOnLineSamples", "mnuNotes"})
        click(item);
    click("mnuHelpAbout");
    QTest::mouseClick(&find("lbhyperlink"), Qt::LeftButton);
    EXPECT_THAT(shell.opened, ElementsAre(folder / "guide.htm", folder / "samples.htm",
                                          folder / "qvx_dist_notes.htm", folder / "guide.htm"));
    EXPECT_THAT(textOf("lblVersion"), testing::StartsWith("Version 3 Release:"));
}

TEST_F(MainWindow, HelpSaysWhereThePageIsWhenNoProgramShowsIt)
{
    for (const auto opens : {FakeShell::Opening::FailsAtOnce, FakeShell::Opening::FailsLater}) {
        shell.opens = opens;
        click("mnuHelpContents");
        settle();
        EXPECT_THAT(prompts.takeTexts(),
                    ElementsAre(concat(
                        "The guide could not be opened. You can open its file in a web browser:", lineEnd,
                        folder / "guide.htm")));
    }
    shell.opens = FakeShell::Opening::Works;
    click("mnuHelpContents");
    settle();
    EXPECT_THAT(prompts.takeTexts(), testing::IsEmpty());
}

TEST_F(MainWindow, AFileThatTheDesktopFailsToOpenLaterIsReportedAsAtOnce)
{
    state().security.mnuReqApp = false;
    send("!DEFS DEMO.VQM");
    const auto page = folder.write("Data/page.htm", "");
    const auto notes = folder.write("Data/notes.txt", "");
    const auto macro = folder.write("Macro/run.vqm", "");
    folder.write("Data/SDat.txt", "");
    const auto noProgram = "No program is set up to open " + notes;
    const auto noEditor = "No text editor could open ";
    const auto box = "An unspecified error occured.";
    const struct {
        std::string command;
        std::string chosen;
        std::vector<std::string> told;
    } cases[] = {
        {"!APPA page.htm", "", {">14:05:00 Could not find file for !APPA  page.htm"}},
        {"mnuOpenPlot", notes, {">14:05:00 " + noProgram, box, noProgram}},
        {"mnuOpenDat", "", {concat(">14:05:00 ", noEditor, folder / "Data/SDat.txt")}},
        {"!EVQT", "", {concat(">14:05:00 ", noEditor, folder / "Macro/DEMO.VQT")}},
        {"mnuLUF", "", {box, concat(noEditor, folder / "Macro/DEMO.VQT")}},
        {"mnuEditMacro", macro, {box, noEditor + macro}},
    };
    // The log list, then each box's text and detail.
    const auto takeTold = [&] {
        auto told = takeLog();
        for (const MessageBox& shown : std::exchange(prompts.boxes, {}))
            told.insert(told.end(), {shown.text, shown.detail});
        return told;
    };
    for (const auto opens : {FakeShell::Opening::Works, FakeShell::Opening::FailsLater}) {
        shell.opens = opens;
        for (const auto& [command, chosen, told] : cases) {
            prompts.files = {chosen};
            if (command.starts_with('!'))
                send(command);
            else
                click(QString::fromStdString(command));
            if (opens == FakeShell::Opening::Works)
                EXPECT_THAT(takeTold(), testing::IsEmpty()) << command;
            else
                EXPECT_EQ(takeTold(), told) << command;
        }
    }
}

TEST_F(MainWindow, ALogThatHasNoFileYetIsSaidToBeMissingRatherThanOpened)
{
    send("!SAVM ON\r!NAMM Notes.txt");
    click("mnuOpenDat");
    click("mnuOpenMsg");
    EXPECT_THAT(takeLog(), ElementsAre(concat(">14:05:00 File not found: ", folder / "Data/SDat.txt"),
                                       concat(">14:05:00 File not found: ", folder / "Data/Notes.txt")));
    EXPECT_THAT(shell.opened, testing::IsEmpty());

    send("A message");
    click("mnuOpenMsg");
    EXPECT_THAT(takeLog(), testing::IsEmpty());
    EXPECT_THAT(shell.opened, ElementsAre(folder / "Data/Notes.txt"));
}

TEST_F(MainWindow, EveryToolbarButtonHasItsIcon)
{
    int buttons = 0;
    for (const QAction* button : find<QToolBar>("tbToolBar").actions()) {
        if (button->isSeparator())
            continue;
        ++buttons;
        EXPECT_EQ(button->icon().pixmap(48).size(), QSize(48, 48)) << toBytes(button->objectName());
    }
    EXPECT_EQ(buttons, 25);
}

} // namespace

} // namespace orvandel
