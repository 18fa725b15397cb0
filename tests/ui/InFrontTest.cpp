// The windows that the program opens for the user, on a real screen under each window manager: each comes up
// in front of the tool window that is open, with the keys, and the tool windows float over the main window.

#include "app/Application.h"
#include "objeditor/frmObjSet.h"
#include "support/Alone.h"
#include "support/OnTheScreen.h"
#include "support/Program.h"
#include "support/VirtualScreen.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace orvandel {
namespace {

using namespace testing;

/// A point of the window that none of `over` covers.
std::optional<QPoint> uncoveredPoint(const QWidget& window, const std::vector<QRect>& over)
{
    const QRect area = window.rect().adjusted(10, 10, -10, -10);
    for (int y = area.top(); y < area.bottom(); y += 20) {
        for (int x = area.right(); x > area.left(); x -= 20) {
            const QPoint place = window.mapToGlobal(QPoint(x, y));
            if (std::ranges::none_of(over, [&](const QRect& frame) { return frame.contains(place); }))
                return place;
        }
    }
    return std::nullopt;
}

/// What the window manager made of a window that the program opened.
struct Seen {
    bool isStacked = false;
    bool aboveTool = false;
    bool aboveMain = false;
    bool hasFocus = false;

    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << (seen.isStacked ? "stacked" : "not stacked") << (seen.aboveTool ? ", above" : ", below")
         << " the tool window" << (seen.aboveMain ? ", above" : ", below") << " the main window"
         << (seen.hasFocus ? ", with" : ", without") << " the focus";
}

constexpr Seen inFront{true, true, true, true};

/// The window that the program opened: the box up, or else the program's window of that name.
QWidget* opened(const QString& name)
{
    if (QWidget* box = QApplication::activeModalWidget();
        box && (name.isEmpty() || box->objectName() == name))
        return box;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!name.isEmpty() && window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

/// The real program, maximised, on a screen of its own under one window manager, with the desktop's own
/// boxes.
class InFront : public Program, public WithParamInterface<WindowManager> {
protected:
    void SetUp() override
    {
        if (const auto missing = VirtualScreen::missingProgram(GetParam()); !missing.empty())
            GTEST_SKIP() << missing << " is not installed, so this window manager cannot be tried here; the "
                         << "test section of packages.txt names its package.";
        if (!runsAlone()) {
            screen.emplace(GetParam());
            return;
        }
        restartWith(boxes, keyring);
        app().mainWindow.showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return isStacked(app().mainWindow.winId()); }, 10000));
        QTest::qWait(300);
    }

    ~InFront() override { end(); }

    QWidget& main() { return app().mainWindow; }

    QWidget& toolWindow(const QString& name)
    {
        if (name == "frmObjSet")
            return app().objectEditor.window();
        return child<QWidget>(main(), name);
    }

    /// Clicks the plot where the tool window, and the box up, leave it free, as a user goes back to it.
    void clickMain(const QWidget& tool, const QWidget* box = nullptr)
    {
        std::vector<QRect> over{frameOnTheScreen(tool)};
        if (box)
            over.push_back(frameOnTheScreen(*box));
        const auto place = uncoveredPoint(child<QWidget>(main(), "PicData"), over);
        ASSERT_TRUE(place);
        clickAt(*place);
        if (!box) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return main().isActiveWindow(); }, 3000));
        }
        // Some window managers raise a window a moment after it has taken the focus.
        QTest::qWait(1000);
    }

    /// What the window manager made of `window` once it had a moment to put it in front.
    Seen seenOf(const QWidget& window, const QWidget& tool)
    {
        Seen seen;
        (void)QTest::qWaitFor(
            [&] {
                seen = {isStacked(window.winId()), isAbove(window.winId(), tool.winId()),
                        isAbove(window.winId(), main().winId()), hasInputFocus(window)};
                return seen == inFront;
            },
            3000);
        return seen;
    }

    /// Waits for the window of that name to open, checks that it stands in front, and closes it.
    void lookAtAndClose(const QString& name, const QWidget& tool)
    {
        QPointer<QWidget> window;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (window = opened(name)) && isStacked(window->winId()); }, 10000));
        EXPECT_EQ(seenOf(*window, tool), inFront);
        EXPECT_TRUE(isAbove(tool.winId(), main().winId()))
            << "the tool window floats over the main window while the window is up";
        if (window->isModal()) {
            // The user tries the windows that it holds back: it stays in front of them.
            clickMain(tool, window);
            EXPECT_EQ(seenOf(*window, tool), inFront) << "after a click on the main window";
        }
        if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->reject();
        else
            window->hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }));
        QTest::qWait(300);
        EXPECT_TRUE(isAbove(tool.winId(), main().winId()))
            << "the tool window floats over the main window once the window has closed";
    }

    std::optional<VirtualScreen> screen;
    DesktopPrompts boxes;
};

TEST_P(InFront, EveryWindowThatOpensForTheUserComesUpInFrontOfTheToolWindowWithTheKeys)
{
    if (!runsAlone())
        return runAlone(screen->environment(), std::chrono::seconds(120));
    const struct {
        const char* tool;
        std::function<void()> open;
        /// Empty for a box that the program shows and waits for.
        QString opens;
    } cases[] = {
        {"frmMacro", [&] { send("!REQD 5,0,Enter the gain"); }, "frmGetVal"},
        {"frmObjSet", [&] { send("!UMSG 0,Hello"); }, "frmUserMsg"},
        {"frmMacro", [&] { send("!MREQ 5,0,Gain please,1"); }, "frmMGetVal"},
        {"frmOptions",
         [&] {
             app().link.mnuConnect_Click();
             child<QAction>(main(), "mnuDatPlayer").trigger();
         },
         "frmPlayer"},
        {"frmValues", [&] { child<QAction>(main(), "mnuOpenPlot").trigger(); }, ""},
        {"frmLog", [&] { child<QAction>(main(), "mnuFilePageSetup").trigger(); }, ""},
        {"frmValues", [&] { child<QAction>(main(), "mnuViewOptions").trigger(); }, "frmOptions"},
    };
    for (const auto& [toolName, open, opens] : cases) {
        SCOPED_TRACE(concat(toolName, ", then ", opens.isEmpty() ? "a box" : toBytes(opens)));
        QWidget& tool = toolWindow(toolName);
        tool.show();
        tool.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return isStacked(tool.winId()) && tool.isActiveWindow(); }, 5000));
        clickMain(tool);
        EXPECT_TRUE(isAbove(tool.winId(), main().winId())) << "the tool window floats over the main window";

        // A window that the program waits for runs a loop of its own, inside which it is looked at and
        // closed.
        bool closed = false;
        QTimer::singleShot(0, &main(), [&] {
            QTimer::singleShot(0, &main(), [&] {
                lookAtAndClose(opens, tool);
                closed = true;
            });
            open();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 30000));
        tool.hide();
        QTest::qWait(200);
        takeSent();
    }
}

TEST_P(InFront, AToolWindowsButtonBringsItToTheFrontWhereAnotherWindowCoversIt)
{
    if (!runsAlone())
        return runAlone(screen->environment());
    QWidget& values = toolWindow("frmValues");
    QWidget& options = toolWindow("frmOptions");
    auto& bar = child<QToolBar>(main(), "tbToolBar");
    const auto clickerOf = [&](const char* key) {
        QWidget& button = *bar.widgetForAction(&child<QAction>(bar, key));
        return [&button] { clickAt(button.mapToGlobal(button.rect().center())); };
    };
    const auto clickButton = clickerOf("Values");
    clickButton();
    ASSERT_TRUE(QTest::qWaitFor([&] { return isStacked(values.winId()); }, 5000));
    QTest::qWait(300);
    clickerOf("Options")();
    ASSERT_TRUE(QTest::qWaitFor([&] { return isStacked(options.winId()); }, 5000));
    options.move(values.pos());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return isAbove(options.winId(), values.winId()) &&
                   frameOnTheScreen(options).intersects(frameOnTheScreen(values)) &&
                   options.frameGeometry().intersects(values.frameGeometry());
        },
        5000));

    clickButton();
    EXPECT_TRUE(QTest::qWaitFor([&] { return isAbove(values.winId(), options.winId()); }, 3000));

    EXPECT_TRUE(values.isVisible());
    options.hide();
    QTest::qWait(300);
    clickButton();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isStacked(values.winId()); }, 3000))
        << "in full view, it hides";
}

INSTANTIATE_TEST_SUITE_P(Under, InFront, ValuesIn(windowManagers()),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace
} // namespace orvandel
