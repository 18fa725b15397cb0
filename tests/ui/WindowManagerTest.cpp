// The real program under a real window manager, which decides on its own which windows go and come together.

#include "support/PseudoTerminal.h"
#include "support/RunningProgram.h"
#include "support/VirtualScreen.h"

#include <QElapsedTimer>
#include <gmock/gmock.h>

#include <X11/keysym.h>

namespace orvandel {

namespace {

using State = VirtualScreen::State;

class WindowManagers : public testing::TestWithParam<WindowManager> {};

TEST_P(WindowManagers,
       MinimisingTheMainWindowTakesEveryToolWindowAlongAndRestoringItLeavesThoseMinimisedAlone)
{
    if (const auto missing = VirtualScreen::missingProgram(GetParam()); !missing.empty())
        GTEST_SKIP() << missing << " is not installed";
    VirtualScreen desktop(GetParam());
    RunningProgram program;
    program.start({}, desktop.programEnvironment());
    const auto main = desktop.awaitWindow("Orvandel");
    ASSERT_NE(main, 0u);

    // From the View menu; the Player last, since it holds the keys for itself.
    std::map<std::string, VirtualScreen::Window> tools;
    for (const auto& [key, title] : {std::pair(XK_m, "Messages"),
                                     {XK_v, "Values"},
                                     {XK_l, "Logs (Debug/Immediate)"},
                                     {XK_d, "Player"}}) {
        // The program hears that its window is active a moment after the window manager says so, and a busy
        // one later still: a menu that does not open is asked for again, as a user would.
        for (int attempt = 0; attempt < 10 && !tools[title]; ++attempt) {
            // A menu still open, which opened too late or missed its key, holds the pointer and the keys.
            if (desktop.isPopupOpen()) {
                desktop.press(XK_Escape);
                (void)eventually([&] { return !desktop.isPopupOpen(); }, std::chrono::seconds(2));
            }
            // The window just opened may take the keys a moment after the user has gone back to the main
            // window, which he then clicks again.
            QElapsedTimer asked;
            ASSERT_TRUE(eventually([&] {
                if (desktop.isActive(main))
                    return true;
                if (!asked.isValid() || asked.elapsed() > 1000) {
                    desktop.activate(main);
                    asked.start();
                }
                return false;
            })) << title;
            QTest::qWait(300);
            desktop.press(XK_v, true);
            if (eventually([&] { return desktop.isPopupOpen(); }, std::chrono::seconds(2))) {
                desktop.press(key);
                tools[title] = desktop.awaitWindow(title, std::chrono::seconds(10));
            }
        }
        ASSERT_NE(tools[title], 0u) << title;
    }
    const auto values = tools.extract("Values").mapped();
    desktop.minimise(values);
    ASSERT_TRUE(eventually([&] { return desktop.state(values) == State::Minimised; }));
    EXPECT_EQ(desktop.state(main), State::Normal) << "Values minimises alone";
    // The user minimises the main window a while later. A program on a busy machine hears of a change late,
    // and reads the window as it is by then: one that came back at once it never saw minimised.
    QTest::qWait(1000);

    const auto allAre = [&](State state) {
        return std::ranges::all_of(tools,
                                   [&](const auto& tool) { return desktop.state(tool.second) == state; });
    };
    const auto states = [&] {
        std::string seen = "main " + std::to_string(int(desktop.state(main)));
        for (const auto& [title, window] : tools)
            seen += ", " + title + ' ' + std::to_string(int(desktop.state(window)));
        return seen;
    };
    desktop.minimise(main);
    EXPECT_TRUE(eventually([&] {
        return desktop.state(main) == State::Minimised && allAre(State::Minimised);
    })) << states();
    // And comes back to it later still.
    QTest::qWait(1000);

    desktop.activate(main);
    EXPECT_TRUE(eventually([&] { return desktop.state(main) == State::Normal && allAre(State::Normal); }))
        << states();
    // What would bring Values back comes with the others, or soon after.
    QTest::qWait(500);
    EXPECT_EQ(desktop.state(values), State::Minimised);
}

INSTANTIATE_TEST_SUITE_P(Under, WindowManagers, testing::ValuesIn(windowManagers()),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace

} // namespace orvandel
