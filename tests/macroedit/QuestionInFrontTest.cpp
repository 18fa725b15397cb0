// The macro editor's questions on a real screen, as a window manager stacks them.

#include "app/Application.h"
#include "support/Alone.h"
#include "support/OnTheScreen.h"
#include "support/Program.h"
#include "support/VirtualScreen.h"
#include "support/Widgets.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace orvandel {
namespace {

using namespace testing;

Display* display()
{
    return ownDisplay();
}

/// The window that owns it on the screen, or none.
Window ownerOf(const QWidget& window)
{
    Window owner = None;
    return XGetTransientForHint(display(), window.winId(), &owner) ? owner : None;
}

/// A click of the user's, through the display, so that the window manager sees it too.
void clickAt(const QWidget& widget, QPoint at)
{
    orvandel::clickAt(widget.mapToGlobal(at));
}

/// A key of the user's, through the display, to the window that has the focus.
void press(KeySym key)
{
    const KeyCode code = XKeysymToKeycode(display(), key);
    XTestFakeKeyEvent(display(), code, True, CurrentTime);
    XTestFakeKeyEvent(display(), code, False, CurrentTime);
    XFlush(display());
}

/// What the window manager made of a box once it had a moment to put it in front.
struct Seen {
    QString text;
    bool aboveEditor;
    bool hasFocus;
    Window owner;
};

/// How the user answers a box: with a key, where the box has the focus.
enum class Reply { ChooseTwo, Yes, Cancel };

void reply(QDialog& box, Reply reply, bool withKeys)
{
    if (reply == Reply::ChooseTwo)
        child<QLineEdit>(box, "fileNameEdit").setText("two.vqm");
    if (withKeys)
        return press(reply == Reply::Cancel ? XK_Escape : XK_Return);
    // The user could not have answered a box that never had the focus; this only ends the test.
    if (reply == Reply::Cancel)
        box.reject();
    else
        box.accept();
}

/// The real program on a screen with a window manager, with the desktop's own boxes. The macro editor
/// holds changes that were not saved.
class QuestionInFront : public Program {
protected:
    void SetUp() override
    {
        if (const auto missing = VirtualScreen::missingProgram(); !missing.empty())
            GTEST_SKIP() << missing << " is not installed, so no window manager can be tried here; the test "
                         << "section of packages.txt names its package.";
        if (!runsAlone()) {
            screen.emplace();
            return;
        }
        restartWith(boxes, keyring);
        app().mainWindow.show();
        m_answering.callOnTimeout([this] { answerNextBox(); });
        m_answering.start(20);
    }

    ~QuestionInFront() override { end(); }

    QWidget& editor() { return app().macroWindow; }

    void openChangedMacro()
    {
        app().macroEditor.document.read(folder.write("Macro/one.vqm", "INIT:\r\n!SEND one\r\nENDMAC\r\n"));
        app().macroWindow.present();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return editor().isActiveWindow() && isStacked(editor().winId()); }));
        QTest::keyClicks(&child<QPlainTextEdit>(editor(), "txtInit"), "'mine");
    }

    void clickTool(const char* key)
    {
        auto& bar = child<QToolBar>(editor(), "Toolbar1");
        QWidget& button = *bar.widgetForAction(&child<QAction>(editor(), key));
        clickAt(button, button.rect().center());
    }

    void clickMenu(const char* menuName, const char* item)
    {
        QMenuBar& bar = *app().mainWindow.menuBar();
        auto& menu = child<QMenu>(bar, menuName);
        clickAt(bar, bar.actionGeometry(menu.menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }));
        clickAt(menu, menu.actionGeometry(&child<QAction>(app().mainWindow, item)).center());
    }

    /// Answers the boxes that come, in turn, and waits until the last has been answered.
    void answer(std::vector<Reply> replies)
    {
        m_replies = std::move(replies);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return m_replies.empty() && !QApplication::activeModalWidget(); }, 30000));
    }

    std::optional<VirtualScreen> screen;
    DesktopPrompts boxes;
    std::vector<Seen> seen;

private:
    void answerNextBox()
    {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !isStacked(box->winId())) {
            m_shown.invalidate();
            return;
        }
        // The window manager may take a moment to put a box in front and give it the focus.
        if (!m_shown.isValid())
            m_shown.start();
        if (box == m_answered) {
            // The keys went astray: the user would see no answer, and the test goes on without one.
            if (m_shown.elapsed() > 2000)
                reply(*box, m_reply, false);
            return;
        }
        const bool above = isAbove(box->winId(), editor().winId());
        const bool focused = box->isActiveWindow() && hasInputFocus(*box);
        if (m_replies.empty() || (!(above && focused) && m_shown.elapsed() < 2000))
            return;
        const auto* question = qobject_cast<QMessageBox*>(box);
        seen.push_back({question ? question->text() : box->windowTitle(), above, focused, ownerOf(*box)});
        m_reply = m_replies.front();
        m_replies.erase(m_replies.begin());
        m_answered = box;
        m_shown.restart();
        reply(*box, m_reply, focused);
    }

    QTimer m_answering;
    QElapsedTimer m_shown;
    std::vector<Reply> m_replies;
    QPointer<QDialog> m_answered;
    Reply m_reply = Reply::Cancel;
};

TEST_F(QuestionInFront, TheSaveQuestionStandsInFrontOfTheEditorAfterAFileBoxOrAnotherQuestion)
{
    if (!runsAlone())
        return runAlone(screen->environment());
    folder.write("Macro/two.vqm", "INIT:\r\n!SEND two\r\nENDMAC\r\n");
    const QString save = "The macro \"one.vqm\" has changes that have not been saved.\nSave them?";
    const struct {
        const char* way;
        std::function<void()> command;
        Reply firstReply;
        QString first;
    } ways[] = {
        {"Open", [&] { clickTool("Open"); }, Reply::ChooseTwo, "Open Macro"},
        {"New", [&] { clickTool("New"); }, Reply::Yes, "Start a new macro?"},
        {"Run Macro", [&] { clickMenu("mnuMacros", "mnuMacLoad"); }, Reply::ChooseTwo, "Run Macro"},
    };
    for (const auto& [way, command, firstReply, first] : ways) {
        SCOPED_TRACE(way);
        openChangedMacro();
        seen.clear();
        command();
        answer({firstReply, Reply::Cancel});
        ASSERT_THAT(seen, SizeIs(2));
        EXPECT_EQ(seen[0].text, first);
        EXPECT_EQ(seen[1].text, save);
        for (const Seen& box : seen) {
            EXPECT_TRUE(box.aboveEditor) << box.text.toStdString();
            EXPECT_TRUE(box.hasFocus) << box.text.toStdString();
        }
        EXPECT_EQ(seen[1].owner, editor().winId());

        settle();
        EXPECT_EQ(takeSent(), "") << "the command was cancelled before it ran anything";
        EXPECT_EQ(*app().macroEditor.document.sections[MacroSection::Init], "'mine!SEND one");
    }
}

} // namespace
} // namespace orvandel
