// The real program under a real window manager, which decides on its own which windows go and come together.

#include "support/PseudoTerminal.h"
#include "support/RunningProgram.h"
#include "support/VirtualScreen.h"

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
        // A slow program may not have opened the menu by the time its item's key comes: then it is asked
        // again, as a user would.
        for (int attempt = 0; attempt < 3 && !tools[title]; ++attempt) {
            desktop.activate(main);
            ASSERT_TRUE(eventually([&] { return desktop.isActive(main); })) << title;
            // Some window managers give the keys a moment after they say which window is active.
            QTest::qWait(300);
            desktop.press(XK_v, true);
            QTest::qWait(300);
            desktop.press(key);
            if (!(tools[title] = desktop.awaitWindow(title, std::chrono::seconds(10))))
                desktop.press(XK_Escape);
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
    desktop.minimise(main);
    EXPECT_TRUE(
        eventually([&] { return desktop.state(main) == State::Minimised && allAre(State::Minimised); }));

    desktop.activate(main);
    EXPECT_TRUE(eventually([&] { return desktop.state(main) == State::Normal && allAre(State::Normal); }));
    // What would bring Values back comes with the others, or soon after.
    QTest::qWait(500);
    EXPECT_EQ(desktop.state(values), State::Minimised);
}

INSTANTIATE_TEST_SUITE_P(Under, WindowManagers, testing::ValuesIn(windowManagers()),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace

} // namespace orvandel
