#include "support/Keys.h"
#include "support/WindowedProgram.h"

#include <QClipboard>
#include <QListView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

namespace orvandel {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SmallWindow : public WindowedProgram {
protected:
    void type(const QString& box, const QString& text)
    {
        QTest::keyClicks(&find(box), text);
        press(box, Qt::Key_Return);
    }

    void press(const QString& box, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(&find(box), key, modifiers);
        settle();
    }

    std::vector<std::string> rowsOf(const QString& list)
    {
        const QAbstractItemModel& model = *find<QListView>(list).model();
        std::vector<std::string> rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows.push_back(toBytes(model.index(row, 0).data().toString()));
        return rows;
    }

    /// Does `act` once a modal dialog is up.
    void whenAsked(std::function<void(QDialog&)> act)
    {
        auto* dialog = &find<QDialog>("frmMGetVal");
        QTimer::singleShot(0, dialog, [=] { act(*dialog); });
    }
};

TEST_F(SmallWindow, ImmediateLineRunsTypedAndPastedLines)
{
    QTest::keyClicks(&find("txtImmediate"), "!SEND 1");
    press("txtImmediate", Qt::Key_Return, Qt::ShiftModifier);
    QApplication::clipboard()->setText("!SEND 2\r\n!SEND 3\n");
    find<QLineEdit>("txtImmediate").paste();
    EXPECT_EQ(textOf("txtImmediate"), "!SEND 1(CR)!SEND 2(CR)!SEND 3(CR)");
    EXPECT_EQ(takeSent(), "");

    type("txtImmediate", "!SEND 4");
    EXPECT_EQ(takeSent(), "1\r2\r3\r4");
    EXPECT_EQ(textOf("txtImmediate"), "");
}

TEST_F(SmallWindow, ImmediateLineRefusesACharacterThatNoByteHolds)
{
    typeCharacters(find("txtImmediate"), "!SEND 5€ → ok");
    QApplication::clipboard()->setText("°C ©Ω");
    find<QLineEdit>("txtImmediate").paste();
    QApplication::clipboard()->setText(" °C");
    find<QLineEdit>("txtImmediate").paste();
    EXPECT_EQ(textOf("txtImmediate"), "!SEND 5  ok \xb0"
                                      "C");
    press("txtImmediate", Qt::Key_Return);
    EXPECT_EQ(takeSent(), "5  ok \xb0"
                          "C");
}

TEST_F(SmallWindow, ImmediateLineRecallsTheLastElevenLines)
{
    for (int i = 1; i <= 12; ++i)
        type("txtImmediate", QString("'%1").arg(i));
    const std::pair<Qt::Key, const char*> steps[] = {{Qt::Key_Down, "'2"},  {Qt::Key_Up, "'2"},
                                                     {Qt::Key_Up, "'12"},   {Qt::Key_Up, "'11"},
                                                     {Qt::Key_Down, "'11"}, {Qt::Key_Down, "'12"}};
    for (const auto& [key, line] : steps) {
        press("txtImmediate", key);
        EXPECT_EQ(textOf("txtImmediate"), line);
    }
}

TEST_F(SmallWindow, TerminalModeTalksToTheDeviceDirectly)
{
    send("!ECHO ON");
    find<QAbstractButton>("chkRaw").click();
    find<QAbstractButton>("optmicro").click();
    EXPECT_FALSE(*state().logOptions.chkRaw);
    type("txtImmediate", "!SEND 1");
    EXPECT_EQ(takeSent(), "!SEND 1");

    state().rawdatain.append("!SEND stale");
    find<QAbstractButton>("optPlot").click();
    EXPECT_EQ(replyTo("!ECHO OFF\r!SEND 2"), "2");
}

TEST_F(SmallWindow, DumpListsVariablesAndObjects)
{
    send("!MVAR speed=3\r!MVAR gain\r!MATH %m7=1,+,1\r!POBJ oText.Level=10,90,20,5,low");
    takeLog();
    send("!DBUG  as is\r!DUMP");
    EXPECT_THAT(takeLog(), ElementsAre("  as is", "----- Variable/Marker Dump ----", "%m0 = 3  ( speed )",
                                       "%m1 = NULL  ( gain )", "%m7 = 2", "------------ Objects -----------",
                                       "POBJ:OTEXT.Level = low", "-------------------------------"));
}

TEST_F(SmallWindow, ListKeepsUpWithFloodsAndClears)
{
    LineList& log = app().reports.lstLog;
    int next = 0;
    // Lines between two frames; a negative number clears the list first.
    for (const int lines : {3, 498, 1, 1200, -2, 10, -700}) {
        if (lines < 0)
            log.clear();
        for (int i = 0; i < std::abs(lines); ++i)
            log.add(std::to_string(++next));
        EXPECT_THAT(rowsOf("lstLog"), testing::ElementsAreArray(log.lines())) << lines;
        EXPECT_EQ(find<QListView>("lstLog").currentIndex().data().toInt(), next);
    }

    find<QAbstractButton>("chkScroll").click();
    log.add("unseen");
    EXPECT_EQ(find<QListView>("lstLog").currentIndex().data().toInt(), next);
}

TEST_F(SmallWindow, StoredPlacementKeepsEachWindowWholeAndOnTheScreen)
{
    const struct {
        const char* window;
        const char* section;
        std::string prefix;
    } windows[] = {
        {"frmOptions", "Settings", "options"},
        {"frmLog", "Settings", "Log"},
        {"frmMsgs", "Messages", "options"},
        {"frmValues", "Values", "options"},
    };
    for (const auto& [name, section, prefix] : windows) {
        SCOPED_TRACE(name);
        SettingsStore::Section stored = app().store.section(section);
        stored.saveNumber(prefix + "Left", 9e6);
        stored.saveNumber(prefix + "Top", -9e6);
        stored.saveNumber(prefix + "Width", 15);
        stored.saveNumber(prefix + "Height", 15);

        QWidget& window = find(name);
        window.show();
        EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
        EXPECT_EQ(window.size().expandedTo(window.minimumSizeHint()), window.size());

        window.showMinimized();
        app().mainWindow.savePlacements();
        EXPECT_EQ(stored.getNumber(prefix + "Left", 0), 9e6);
    }
}

TEST_F(SmallWindow, EachToolWindowBelongsToNoOtherWindowSoThatItIsMinimisedAlone)
{
    for (const char* name : {"frmOptions", "frmLog", "frmMsgs", "frmValues", "frmMacro"}) {
        QWidget& window = find(name);
        for (int shown = 0; shown < 2; ++shown) {
            window.show();
            EXPECT_EQ(window.windowHandle()->transientParent(), nullptr) << name;
            window.close();
        }
        EXPECT_EQ(window.parentWidget(), &app().mainWindow) << name << " still closes with the main window";
    }
}

TEST_F(SmallWindow, MinimisingTheMainWindowTakesEveryOpenOneAlongAndRestoringItBringsBackThoseAlone)
{
    QWidget& main = app().mainWindow;
    main.show();
    send("!CONN OFF");
    click("mnuDatPlayer");
    click("POBJ");
    const char* opened[] = {"frmOptions", "frmLog", "frmValues", "frmMacro", "frmObjSet", "frmPlayer"};
    for (const char* name : opened)
        find(name).show();
    find("frmValues").showMinimized();
    const auto minimised = [&] {
        std::vector<std::string> names;
        for (const char* name :
             {"frmOptions", "frmLog", "frmMsgs", "frmValues", "frmMacro", "frmObjSet", "frmPlayer"})
            if (find(name).isMinimized())
                names.emplace_back(name);
        return names;
    };

    main.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(minimised().size(), std::size(opened));
    queue("A message while nobody looks");
    EXPECT_TRUE(find("frmMsgs").isVisible());
    EXPECT_EQ(minimised().size(), std::size(opened) + 1);

    main.setWindowState(Qt::WindowMaximized);
    EXPECT_THAT(minimised(), ElementsAre("frmValues"));
    find("frmValues").showNormal();
    main.setWindowState(Qt::WindowMinimized);
    main.setWindowState(Qt::WindowNoState);
    EXPECT_THAT(minimised(), IsEmpty());
}

TEST_F(SmallWindow, DoubleClickedEntryGoesToTheImmediateLine)
{
    app().reports.lstLog.add("!SEND 1\r");
    auto& list = find<QListView>("lstLog");
    Q_EMIT list.doubleClicked(list.currentIndex());
    EXPECT_EQ(find<QLineEdit>("txtImmediate").selectedText(), "!SEND 1");
}

TEST_F(SmallWindow, MessageBringsItsWindowUp)
{
    app().store.section("Messages").saveNumber("Min", 1);
    send("!TSMP OFF\rDoor open");
    EXPECT_TRUE(find("frmMsgs").isVisible());
    EXPECT_THAT(rowsOf("lstMsgs"), ElementsAre("Door open"));
    find("frmMsgs").close();
    send("!CLRM");
    EXPECT_FALSE(find("frmMsgs").isVisible());
    EXPECT_THAT(rowsOf("lstMsgs"), IsEmpty());
    EXPECT_FALSE(find("frmMsgs").isMinimized());
}

TEST_F(SmallWindow, ValuesShowTheFirstField)
{
    const auto shown = [&] {
        std::string texts;
        for (const char* box :
             {"txtDataVal", "txtMaxVal", "txtMaxTime", "txtMinVal", "txtMinTime", "txtAverage"})
            texts += textOf(box) + '|';
        return texts;
    };
    send("!PLOT ON\r!RSET\r10,99");
    wait(1500ms);
    send("40\r25");
    EXPECT_EQ(shown(), "25.0|40.0|1.50|10.0|0.00|25.0|");
    find<QAbstractButton>("cmdClearMM").click();
    EXPECT_EQ(shown(), "25.0||||||");
}

TEST_F(SmallWindow, DataBoxInstructions)
{
    send("!SETD 42\r!SETD 3,a,b\r!LBLD 3,Gain");
    EXPECT_EQ(textOf("txtGetD"), " 42");
    EXPECT_EQ(textOf("txtGetD3"), "a,b");
    EXPECT_EQ(textOf("lblData3"), "Gain");
    EXPECT_EQ(replyTo("!GETD \r!GETD 2.6"), " 42\ra,b");

    takeLog();
    EXPECT_EQ(replyTo("!GETD 10\r!SETD -1,x\r!LBLD 1E99,x"), "");
    EXPECT_EQ(takeLog().size(), 3u);
}

TEST_F(SmallWindow, TypedValueCountsOnceTheBoxIsLeft)
{
    activate(app().mainWindow);
    auto& box = find<QLineEdit>("txtGetD");
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, "17");
    EXPECT_EQ(replyTo("!GETD"), "0");
    press("txtGetD", Qt::Key_Return);
    EXPECT_EQ(replyTo("!GETD"), "17");
    EXPECT_EQ(textOf("txtGetD0"), "17");
}

TEST_F(SmallWindow, DeviceRequestIsAnsweredWhileLinesGoOn)
{
    EXPECT_EQ(replyTo("!REQD 5,0,Speed,\\nplease\r!SEND on"), "on");
    QWidget& dialog = find("frmGetVal");
    auto& answer = child<QLineEdit>(dialog, "txtReqVal");
    EXPECT_EQ(child<QPlainTextEdit>(dialog, "lblReqDat").toPlainText(), "Speed,\nplease");
    EXPECT_EQ(answer.selectedText(), " 5");

    QTest::keyClicks(&answer, "12");
    send("!REQD 5,0,Speed,\\nplease");
    wait(120s);
    QTest::keyClick(&answer, Qt::Key_Return);
    EXPECT_EQ(takeSent(), "12");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(prompts.beeps, 1);
}

TEST_F(SmallWindow, RequestTimesOutAfterAMinuteAtMost)
{
    send("!REQD 5,90,Speed");
    QWidget& dialog = find("frmGetVal");
    EXPECT_EQ(child<QLabel>(dialog, "lblSeconds").text(), "59");
    wait(59500ms);
    EXPECT_EQ(child<QLabel>(dialog, "lblSeconds").text(), "1");
    EXPECT_TRUE(dialog.isVisible());
    wait(500ms);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(takeSent(), "");
}

TEST_F(SmallWindow, MacroRequestHoldsBackTheLinesAfterIt)
{
    whenAsked([&](QDialog& dialog) {
        port.deliver("!SEND later\r");
        clock.advance(2s);
        EXPECT_EQ(takeSent(), "");
        QTest::keyClicks(&child<QLineEdit>(dialog, "txtReqVal"), "blue");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(replyTo("!MREQ red,0,Colour?,4\r!SEND %m4"), "blue\rlater");

    whenAsked([&](QDialog&) { clock.advance(3s); });
    EXPECT_EQ(replyTo("!MREQ red,3,Colour?,4\r!SEND %m4"), "blue");

    whenAsked([](QDialog& dialog) { dialog.accept(); });
    send("!MREQ red,0,Colour?,101");
    EXPECT_THAT(folder.read("log.txt"), testing::HasSubstr("frmMgetVal cmdSend"));
}

TEST_F(SmallWindow, NewMessageReplacesTheOpenOneAndItsTime)
{
    send("!UMSG 2,First");
    wait(1s);
    send("!UMSG 5,Second, and last");
    wait(4s);
    EXPECT_TRUE(find("frmUserMsg").isVisible());
    EXPECT_EQ(find<QPlainTextEdit>("lblMsg").toPlainText(), "Second, and last");
    wait(1s);
    EXPECT_FALSE(find("frmUserMsg").isVisible());
}

} // namespace

} // namespace orvandel
