#include "app/Application.h"
#include "app/Shutdown.h"
#include "support/Keys.h"
#include "support/Program.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

namespace orvandel {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using enum MacroSection;

/// Works the macro editor through its window.
class MacroEditing : public Program {
protected:
    MacroDocument& document() { return app().macroEditor.document; }
    const std::string& text(MacroSection section) { return document().sections[section]; }

    template <class T>
    T& control(const char* name)
    {
        return child<T>(app().macroWindow, name);
    }

    void type(const char* box, const char* lines) { control<QPlainTextEdit>(box).setPlainText(lines); }

    void click(const char* button)
    {
        control<QAbstractButton>(button).click();
        settle();
    }

    void command(const char* key)
    {
        control<QAction>(key).trigger();
        settle();
    }

    void open(const std::string& path)
    {
        prompts.files = {path};
        command("Open");
    }

    void saveAs(const std::string& path, Answer rebuild)
    {
        prompts.files = {path};
        prompts.answers = {rebuild};
        command("SaveAs");
        prompts.takeTexts();
    }

    /// The main window's panel as the user sees it.
    QImage panel()
    {
        app().mainWindow.resize(900, 600);
        app().mainWindow.show();
        settle();
        flushFrameUpdates(app().mainWindow);
        return app().fileHost.plotPanel().grab().toImage();
    }
};

TEST_F(MacroEditing, ABuiltMacroBringsBackTheDashboardAfterARestart)
{
    const auto acceptPlugIns = [&] { state().security.ctlSecurityOK = true; };
    const auto description = [&] {
        BuildOptions options;
        return app().files.settingsSection.BuildData(options) + app().files.objectSection.BuildObj(options) +
               join(state().constantDrawings.drawLines(), "\n") + app().macroEditor.buttons.definitions();
    };
    folder.ship("Controls");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    picture.save(toQPath(elsewhere.write("rig/lamp.png", "")));
    picture.save(toQPath(folder / "Media/logo.png"));

    acceptPlugIns();
    queue("!PPER 60,70\r!SPAN -5,45\r!TMAX 300\r!TITL Oven\r!YLBL Degrees\r!GRID 5,4\r!SHFT ON\r!PNTS 900\r"
          "!POBJ oBack=3\r!POBJ oMeter.heat=62,98,36,30,0,50,10,40\r"
          "!POBJ oButton.go=62,60,15,8,Go,10\r!POBJ go.C=!SEND on(ER)!SEND (heat)\r"
          "!POBJ oHSlider.power=2,20,40,5,0,200,75\r!POBJ oDrop.mode=50,20,20,6,9,slow,fast\r"
          "!POBJ Vistrel_obj.monitor=80,60,18,50\r"
          "!POBJ oImage.logo=2,10,8,8,logo.png,0\r"
          "@TEXT 10,30,12,12,Limit\r!BUTC 7,Fan,!SEND fan,1\r!MVAR target");
    queue("!POBJ oImage.lamp=12,10,8,8," + elsewhere / "rig/lamp.png" + ",0");
    ASSERT_THAT(takeLog(), IsEmpty());
    ASSERT_EQ(app().objects.objTable.objects().size(), 7u);
    const auto before = description();
    const auto seenBefore = panel();

    click("chkNEWP");
    click("chkButtons");
    click("cmdUpdateVar");
    command("Build");
    prompts.files = {elsewhere / "rig/oven.vqm"};
    prompts.answers = {Answer::Yes};
    command("Save");
    const auto macro = elsewhere.read("rig/oven.vqm");
    EXPECT_THAT(macro, HasSubstr("(PATH)lamp.png"));
    EXPECT_THAT(macro, HasSubstr("!SEND on(;)\r\n!SEND (heat)\r\n"));
    EXPECT_THAT(macro, Not(HasSubstr(folder.path())));

    restart();
    acceptPlugIns();
    ASSERT_NE(description(), before);
    app().macros.routines.runFile(elsewhere / "rig/oven.vqm");
    settle();
    EXPECT_THAT(takeLog(), IsEmpty());
    // Reading the macro made room for it in the queue.
    state().rawdatain.txtBuffer = std::string("3000");
    EXPECT_EQ(description(), before);
    EXPECT_EQ(state().variables.macVarNames[0], "target");
    EXPECT_TRUE(panel() == seenBefore);
}

TEST_F(MacroEditing, BuildingKeepsWhatTheUserWroteAndTouchesNoFile)
{
    const std::string file =
        "INIT:\r\nENDMAC\r\nOBJECTS:\r\n'mine\r\nENDMAC\r\nRESET:\r\n!BELL\r\nENDMAC\r\n";
    open(folder.write("Macro/a.vqm", file));
    queue("!POBJ Clear\r!USED ON\r!USER ON");
    click("chkPaging");
    command("Build");
    EXPECT_EQ(text(Objects), "'mine");
    EXPECT_EQ(text(Reset), "!BELL");
    EXPECT_EQ(text(Default), "'Enter default code\r\n~CPY0\r\n");
    EXPECT_EQ(text(ConstDraw), "");
    EXPECT_THAT(text(Init), HasSubstr("!MACR .OBJECTS"));
    EXPECT_THAT(text(Init), HasSubstr("!USED ON"));

    click("cmdPOBJGet");
    click("cmdDCONSTUpdate");
    EXPECT_EQ(text(Objects), "");
    EXPECT_EQ(text(ConstDraw), "!CLRC");

    const auto macros = folder / "Macro/";
    queue(concat("!POBJ oTimer1.C=!APPA ", macros, "x(ER)!APPA /mnt", macros, "y(ER)!APPA ",
                 folder / "Media/z"));
    click("cmdPOBJGet");
    EXPECT_THAT(text(Objects),
                HasSubstr(concat("!APPA (PATH)x(;)\r\n!APPA /mnt", macros, "y(;)\r\n!APPA z\r\n")));
    EXPECT_EQ(folder.read("Macro/a.vqm"), file);
}

TEST_F(MacroEditing, OpeningReadsTheOptionsFromTheArguments)
{
    open(folder.write("a.vqm",
                      "INIT:\n!NPSU OFF\n!usea on\n!USET ON\n!INTT 15\n'!PORT 1\n"
                      "!BUTC 0,x,!RSET(CR)!PLOT ON\n!RSET(CR)!NEWP\nENDMAC\nOBJECTS:\n!APER 9,9\nENDMAC"));
    for (const char* box : {"chkUseA", "chkTmrEnable", "chkButtons", "chkNEWP", "chkAPER"})
        EXPECT_TRUE(control<QAbstractButton>(box).isChecked()) << box;
    for (const char* box : {"chkNPSU", "chkPort", "chkConnect", "chkUseM", "chkPaging"})
        EXPECT_FALSE(control<QAbstractButton>(box).isChecked()) << box;
    EXPECT_EQ(control<QLineEdit>("txtTmrInterval").text(), "15");
    EXPECT_TRUE(state().macroOptions.mnuUseA);
    EXPECT_FALSE(state().macroOptions.mnuMacTimed);
}

TEST_F(MacroEditing, AFileWithoutInitKeepsTheHeader)
{
    for (const char* file : {"notes\n\n\nTIMER:\n!SEND t\nENDMAC", ""}) {
        type("txtHeader", "By me");
        open(folder.write("Macro/a.vqm", file));
        EXPECT_EQ(*document().txtHeader, "By me") << file;
        EXPECT_EQ(text(User), file[0] ? "notes" : "") << file;
    }
}

TEST_F(MacroEditing, AFailedOpenOrSaveChangesNothing)
{
    open(folder.write("Macro/good.vqm", "head\nINIT:\n!BELL\nENDMAC"));
    open(folder.write("Macro/bad.vqm", "INIT:\n!RSET\nENDMAC\nTIMER:\n"));
    open(folder / "missing.vqm");
    EXPECT_THAT(prompts.takeTexts(),
                ElementsAre("An unspecified error occured.", "An unspecified error occured."));
    prompts.files = {folder / "no/such/folder.vqm"};
    command("SaveAs");
    EXPECT_EQ(prompts.takeTexts().back(), "An unspecified error occured.");

    EXPECT_EQ(app().macroWindow.windowTitle(), "/Macro/good.vqm");
    command("Save");
    EXPECT_EQ(folder.read("Macro/good.vqm"), "head\r\nINIT:\r\n!BELL\r\nENDMAC\r\n\r\n\r\n\r\n");
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
}

TEST_F(MacroEditing, EditingKeepsEveryByteOfTheOtherLines)
{
    open(folder.write("a.vqm", "INIT:\n!TITL voil\xC3\xA0\t\x85\nENDMAC"));
    auto& box = control<QPlainTextEdit>("txtInit");
    QTest::keyClicks(&box, "'a");
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(text(Init), "'a\r\n!TITL voil\xC3\xA0\t\x85");
}

TEST_F(MacroEditing, UndoGoesBackOnlyOverWhatWasTypedSinceTheProgramPutTextIn)
{
    const std::string two = "two\r\nINIT:\r\n!SEND two\r\nENDMAC\r\n\r\n\r\n\r\n";
    const auto undo = [&](const char* box) {
        for (int times = 0; times < 3; ++times)
            QTest::keyClick(&control<QPlainTextEdit>(box), Qt::Key_Z, Qt::ControlModifier);
    };
    open(folder.write("Macro/one.vqm", "INIT:\n!SEND one\nENDMAC\nTIMER:\n!SEND t\nENDMAC"));
    QTest::keyClicks(&control<QPlainTextEdit>("txtInit"), "'typed in one ");
    prompts.answers = {Answer::No};
    open(folder.write("Macro/two.vqm", two));
    undo("txtInit");
    undo("txtTimer");
    EXPECT_EQ(text(Init), "!SEND two");
    command("Save");
    EXPECT_EQ(folder.read("Macro/two.vqm"), two);

    const std::pair<const char*, std::function<void()>> putters[] = {
        {"Build", [&] { command("Build"); }},
        {"Update from current", [&] { click("cmdInitGet"); }},
        {"New",
         [&] {
             prompts.answers = {Answer::Yes, Answer::No};
             command("New");
         }},
    };
    for (const auto& [putter, putIn] : putters) {
        QTest::keyClicks(&control<QPlainTextEdit>("txtInit"), "'mine");
        putIn();
        const std::string put = text(Init);
        QTest::keyClicks(&control<QPlainTextEdit>("txtInit"), "'later");
        undo("txtInit");
        EXPECT_EQ(text(Init), put) << putter;
    }
}

TEST_F(MacroEditing, TheMainWindowLoadsAndClearsTheEditor)
{
    prompts.files = {folder.write("Macro/a.vqm", "head\nINIT:\n!SEND a\nENDMAC\nMINE:\nENDMAC")};
    app().macros.commands.mnuMacLoad_Click();
    EXPECT_EQ(text(Init), "!SEND a");

    prompts.answers = {Answer::Yes};
    app().mainWindow.mnuNew_Click.notify();
    EXPECT_EQ(text(Init) + text(User), "");
    EXPECT_EQ(*document().txtHeader, formatDate(clock.now(), "mm-dd-yyyy"));
    EXPECT_EQ(app().macroWindow.windowTitle(), "/Macro/Untitled.vqm");
    command("Save");
    EXPECT_EQ(prompts.fileBoxes.back().path, folder / "Macro/Untitled.vqm");

    child<QAction>(app().mainWindow, "mnuSaveCurrent").trigger();
    EXPECT_TRUE(app().macroWindow.isVisible());
    child<QAction>(app().mainWindow, "Macro").trigger();
    EXPECT_FALSE(app().macroWindow.isVisible());
}

TEST_F(MacroEditing, ACharacterThatAFileCannotHoldIsRefusedWhereItIsTypedOrPasted)
{
    app().macroWindow.show();
    const auto textOf = [&](QWidget& box) {
        if (auto* line = qobject_cast<QLineEdit*>(&box))
            return line->text();
        return static_cast<QPlainTextEdit&>(box).toPlainText();
    };
    for (const char* name : {"txtInit", "txtHeader", "txtUser", "txtImmediate", "txtTmrInterval"}) {
        SCOPED_TRACE(name);
        auto& box = control<QWidget>(name);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Delete);
        typeCharacters(box, "5\u20AC \u2192 ok");
        EXPECT_EQ(textOf(box), "5  ok");
        EXPECT_THAT(QToolTip::text().toStdString(), HasSubstr("\"\u2192\" cannot be kept"));

        QApplication::clipboard()->setText("\u00E0 la \U0001F600");
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(textOf(box), "5  ok");
        EXPECT_THAT(QToolTip::text().toStdString(), HasSubstr("\"\U0001F600\" cannot be kept"));
        QApplication::clipboard()->setText("\u00E0 la");
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(textOf(box), "5  ok\u00E0 la");
    }
    saveAs(elsewhere / "a.vqm", Answer::No);
    EXPECT_THAT(elsewhere.read("a.vqm"), HasSubstr("INIT:\r\n5  ok\xE0 la\r\nENDMAC"));
}

TEST_F(MacroEditing, ChangesThatWereNotSavedAreSavedOrDroppedOnlyAsTheUserAnswers)
{
    const std::string one = "one\r\nINIT:\r\n!SEND one\r\nENDMAC\r\n\r\n\r\n\r\n";
    const std::string two = folder.write("Macro/two.vqm", "INIT:\r\n!SEND two\r\nENDMAC\r\n");
    const auto start = [&] {
        prompts.answers = {Answer::No};
        open(folder.write("Macro/one.vqm", one));
        prompts.boxes.clear();
    };
    send("!CONN OFF");

    // A macro that the program loaded and the user did not touch gives way without a question.
    prompts.files = {folder / "Macro/one.vqm"};
    folder.write("Macro/one.vqm", one);
    app().macros.commands.mnuMacLoad_Click();
    takeSent();
    open(two);
    EXPECT_TRUE(Form_QueryUnload(app()));
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());

    using Replace = std::function<bool()>;
    const std::pair<const char*, Replace> replacers[] = {
        {"exit", [&] { return Form_QueryUnload(app()); }},
        {"open",
         [&] {
             open(two);
             return text(Init) == "!SEND two";
         }},
        {"load",
         [&] {
             prompts.files = {two};
             app().macros.commands.mnuMacLoad_Click();
             takeSent();
             return text(Init) == "!SEND two";
         }},
        {"new",
         [&] {
             prompts.answers.insert(prompts.answers.begin(), Answer::Yes);
             command("New");
             return text(Init).empty();
         }},
        {"new plot",
         [&] {
             prompts.answers.insert(prompts.answers.begin(), Answer::Yes);
             child<QAction>(app().mainWindow, "mnuNew").trigger();
             settle();
             return text(Init).empty();
         }},
    };
    for (const auto& [replacer, replace] : replacers) {
        for (const Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
            SCOPED_TRACE(concat(replacer, " ", std::to_string(int(answer))));
            start();
            QTest::keyClicks(&control<QPlainTextEdit>("txtInit"), "'mine");
            prompts.answers = {answer};
            EXPECT_EQ(replace(), answer != Answer::Cancel);
            const auto asked = std::ranges::find_if(prompts.boxes, [](const MessageBox& box) {
                return box.buttons == MessageBox::Buttons::SaveDiscardCancel;
            });
            ASSERT_NE(asked, prompts.boxes.end());
            EXPECT_EQ(asked->text,
                      "The macro \"one.vqm\" has changes that have not been saved.\r\nSave them?");
            EXPECT_EQ(asked->window, "frmMacro") << "whichever window it is asked from";
            EXPECT_EQ(folder.read("Macro/one.vqm"),
                      answer == Answer::Yes ? replaceAll(one, "!SEND one", "'mine!SEND one") : one);
            if (answer == Answer::Cancel) {
                EXPECT_EQ(text(Init), "'mine!SEND one");
            }
        }
    }

    start();
    QTest::keyClicks(&control<QPlainTextEdit>("txtInit"), "'mine");
    app().mainWindow.show();
    for (const Answer answer : {Answer::Cancel, Answer::No}) {
        prompts.answers = {answer};
        child<QAction>(app().mainWindow, "mnuFileExit").trigger();
        settle();
        EXPECT_EQ(app().mainWindow.isVisible(), answer == Answer::Cancel);
    }
}

TEST_F(MacroEditing, RunMacroAsksAboutTheEditorsChangesBeforeItRunsAnything)
{
    const std::string one = folder.write("Macro/one.vqm", "INIT:\r\n!SEND one\r\nENDMAC\r\n");
    for (const Answer answer : {Answer::Cancel, Answer::No, Answer::Yes}) {
        SCOPED_TRACE(int(answer));
        open(one);
        QTest::keyClicks(&control<QPlainTextEdit>("txtInit"), "'mine");
        std::string meanwhile = "not asked";
        prompts.whileShown = [&] {
            settle();
            meanwhile = takeSent() + state().rawdatain.text();
        };
        prompts.files = {folder.write("Macro/two.vqm", "INIT:\r\n!SEND two\r\nENDMAC\r\n")};
        prompts.answers = {answer};
        child<QAction>(app().mainWindow, "mnuMacLoad").trigger();
        settle();
        prompts.whileShown = nullptr;

        EXPECT_EQ(meanwhile, "");
        EXPECT_EQ(takeSent(), answer == Answer::Cancel ? "" : "two");
        EXPECT_EQ(text(Init), answer == Answer::Cancel ? "'mine!SEND one" : "!SEND two");
        EXPECT_THAT(folder.read("Macro/one.vqm"), HasSubstr(answer == Answer::Yes ? "'mine" : "!SEND one"));
    }
}

TEST_F(MacroEditing, TestCodeRunsTheTextAndRunTheSavedFile)
{
    type("txtInit", "!SEND saved");
    saveAs(elsewhere / "v1.2, final.vqm", Answer::No);
    type("txtInit", "!SEND (PATH)\n!SEND typed");
    click("cmdTestInit");
    EXPECT_EQ(takeSent(), elsewhere.path() + "/\rtyped");

    state().rawdatain.append("!SEND waiting");
    command("Run");
    EXPECT_EQ(takeSent(), "saved");

    type("txtVariables", "!MVAR speed=4");
    click("cmdVarRun");
    click("cmdVarRun");
    EXPECT_EQ(text(Variables), "!CVAR\r\n!MVAR speed=4");
    EXPECT_EQ(state().variables.macVarCount, 1u);

    document().sections[Objects] = std::string(4999, '\'');
    click("cmdObjRun");
    EXPECT_EQ(*state().rawdatain.txtBuffer, "5100");
}

TEST_F(MacroEditing, SetsTheTimerWithinItsLimits)
{
    const struct {
        const char *typed, *shown;
        double seconds;
    } cases[] = {
        {"75", "60", 60}, {"-3", "0", 0}, {"1E999", "60", 60}, {"soon", "0", 0}, {"2.5", "2.5", 2.5}};
    for (const auto& [typed, shown, seconds] : cases) {
        control<QLineEdit>("txtTmrInterval").setText(typed);
        click("cmdTmrSet");
        EXPECT_EQ(control<QLineEdit>("txtTmrInterval").text(), shown);
        EXPECT_EQ(*state().macroOptions.mnuMacTimerInt, seconds);
    }
    click("chkTmrEnable");
    EXPECT_TRUE(state().macroOptions.mnuMacTimed);
}

TEST_F(MacroEditing, EnableTimerSetsTheCheckMarkAndLeavesTheTimerAlone)
{
    folder.write("Macro/demo.vqm", "TIMER:\r!SEND t\rENDMAC\r");
    queue("!DEFS demo\r!INTT 1");
    const auto ticksIn = [&](Milliseconds time) {
        wait(time);
        return std::ranges::count(takeSent(), 't');
    };
    auto& mnuMacTimed = child<QAction>(app().mainWindow, "mnuMacTimed");
    click("chkTmrEnable");
    EXPECT_TRUE(mnuMacTimed.isChecked());
    EXPECT_EQ(ticksIn(3s), 0);

    mnuMacTimed.trigger();
    mnuMacTimed.trigger();
    EXPECT_TRUE(control<QAbstractButton>("chkTmrEnable").isChecked());
    EXPECT_EQ(ticksIn(3s), 3);
    click("chkTmrEnable");
    EXPECT_FALSE(mnuMacTimed.isChecked());
    EXPECT_EQ(ticksIn(3s), 3);

    // A new plot stops the timer with its check mark.
    mnuMacTimed.trigger();
    queue("!NEWP");
    EXPECT_FALSE(mnuMacTimed.isChecked());
    EXPECT_EQ(ticksIn(3s), 0);
}

TEST_F(MacroEditing, TheImmediateLineRunsAndTheLastLogEntryShows)
{
    app().macroWindow.show();
    auto& line = control<QLineEdit>("txtImmediate");
    QTest::keyClicks(&line, "!SEND 1(CR)!DBUG <b>hello");
    QTest::keyClick(&line, Qt::Key_Return);
    settle();
    flushFrameUpdates(app().macroWindow);
    EXPECT_EQ(takeSent(), "1");
    EXPECT_EQ(control<QLabel>("lblLastErr").text(), "<b>hello");
}

} // namespace orvandel
