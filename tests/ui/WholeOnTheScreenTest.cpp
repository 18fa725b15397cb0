// The tool windows on a screen of 1280 x 800 under a window manager. The test runs at one to one and again,
// each time in a process of its own, at 1.25 and 1.5, where that screen holds only 1024 x 640 and 853 x 533
// of the program's pixels.

#include "support/Alone.h"
#include "support/OnTheScreen.h"
#include "support/VirtualScreen.h"
#include "support/WindowedProgram.h"

#include <QScreen>

namespace orvandel {
namespace {

std::string textOf(QRect r)
{
    return concat(std::to_string(r.width()), "x", std::to_string(r.height()), "+", std::to_string(r.x()), "+",
                  std::to_string(r.y()));
}

/// Where the window manager put the window, for a failure's message.
std::string placementOf(const QWidget& window)
{
    return concat(window.objectName().toStdString(), ": on the screen ", textOf(frameOnTheScreen(window)),
                  " of ", textOf(workArea()), "; in the program's pixels the frame ",
                  textOf(window.frameGeometry()), ", the window ", textOf(window.geometry()), ", at least ",
                  textOf({{}, window.minimumSizeHint()}), ", of ",
                  textOf(window.screen()->availableGeometry()));
}

class WholeOnTheScreen : public WindowedProgram {
protected:
    void SetUp() override
    {
        if (const auto missing = VirtualScreen::missingProgram(); !missing.empty())
            GTEST_SKIP() << missing << " is not installed, so no window manager can be tried here; the test "
                         << "section of packages.txt names its package.";
        if (!runsAlone())
            screen.emplace();
    }

    /// Opens each tool window with its command, and checks it once the window manager has framed it and the
    /// window has had time to keep itself on the screen. `opening` wraps each command.
    void openEachWindow(const std::function<void(const std::function<void()>&)>& opening)
    {
        activate(app().mainWindow);
        send("!CONN OFF");
        const std::pair<const char*, const char*> windows[] = {
            {"Macro", "frmMacro"},
            {"mnuViewLog", "frmLog"},
            {"mnuViewMsgs", "frmMsgs"},
            {"mnuDisplayValues", "frmValues"},
            {"mnuViewOptions", "frmOptions"},
            {"POBJ", "frmObjSet"},
            // Last, since it is modal.
            {"mnuDatPlayer", "frmPlayer"},
        };
        for (const auto& [command, name] : windows) {
            opening([&] { click(command); });
            QWidget& window = find(name);
            // A window manager that was held up may take a while to catch up on a busy machine.
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }, 15000))
                << name << " has no frame";
            QTest::qWait(500);
            EXPECT_TRUE(workArea().contains(frameOnTheScreen(window))) << placementOf(window);
            const QSize margins = window.frameGeometry().size() - window.size();
            const QSize room = window.screen()->availableGeometry().size();
            EXPECT_EQ(room.expandedTo(window.minimumSizeHint() + margins), room) << placementOf(window);
            if (window.isModal())
                window.close();
        }
    }

    std::optional<VirtualScreen> screen;
};

TEST_F(WholeOnTheScreen, EachToolWindowOpensWithinTheScreen)
{
    // At 1.5 the macro editor and the object editor took the screen's whole height in the program's pixels,
    // and their frames came out one pixel of the screen taller.
    if (!runsAlone())
        return runAlone(screen->environment());
    openEachWindow([](const std::function<void()>& open) { open(); });
}

TEST_F(WholeOnTheScreen, EachToolWindowOpensWithinTheScreenWhereTheWindowManagerFramesItLate)
{
    // A busy desktop framed the macro editor after the window had fitted itself to the screen without a
    // frame: at 1.5 its last row lay below the screen.
    if (!runsAlone())
        return runAlone(screen->environment());
    openEachWindow([](const std::function<void()>& open) {
        const HeldWindowManager busy;
        open();
        QTest::qWait(500);
    });
}

} // namespace
} // namespace orvandel
