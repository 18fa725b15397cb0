#pragma once

#include <QProcess>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

struct _XDisplay;

namespace orvandel {

/// The window managers that the tests try, each as it comes, but for openbox, which is tried with either
/// rule of focus.
enum class WindowManager { Openbox, OpenboxFollowingMouse, Xfwm4, Metacity, IceWM, Fluxbox };

/// Its name, as a test's name may take it.
std::string nameOf(WindowManager manager);
/// Each of them.
std::vector<WindowManager> windowManagers();

/// An X display of the test's own, 1280 by 800, under a window manager: for what only a window manager
/// decides, such as which window stands in front of which, and which are minimised and brought back
/// together. A test draws there when it runs alone with environment(), and another program with
/// programEnvironment(); all others draw nowhere. It ends with the test, or with this process. The test
/// plays the user, and a task bar, through it.
class VirtualScreen {
public:
    using Window = unsigned long;
    enum class State { Unmanaged, Normal, Minimised };

    /// The first program that it needs and this machine lacks, or empty.
    static std::string missingProgram(WindowManager manager = WindowManager::Openbox);

    /// Throws `Error` where the display or the window manager does not start in time.
    explicit VirtualScreen(WindowManager manager = WindowManager::Openbox);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    /// What a test that runs alone needs to draw on this screen.
    QProcessEnvironment environment() const;
    /// What another program needs to show its windows on this screen.
    QProcessEnvironment programEnvironment() const;

    /// The window of that title, once some program has shown it; 0 if none did in `patience`.
    Window awaitWindow(const std::string& title, std::chrono::seconds patience = std::chrono::seconds(30));
    State state(Window window);
    /// Whether the window manager has made the window the active one, and given it the keys.
    bool isActive(Window window);

    /// As the window's own minimise button does.
    void minimise(Window window);
    /// As a click on the window's entry in a task bar does, which also brings it back when it is minimised.
    void activate(Window window);
    /// Presses and releases a key, with Alt held where asked, in whatever window has the focus.
    void press(unsigned long keySymbol, bool withAlt = false);
    /// Whether some program shows a window that no window manager frames, such as an open menu.
    bool isPopupOpen();

private:
    Window findWindow(Window under, const std::string& title);

    void startManager(WindowManager manager, QProcessEnvironment environment);

    QProcess m_server;
    /// A session bus of the screen's own, for a window manager that reads its settings through one.
    QProcess m_bus;
    QProcess m_manager;
    QString m_display;
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> m_connection;
};

/// The variable of environment() that names the display.
inline constexpr const char* screenVariable = "ORVANDEL_TEST_SCREEN";

/// Holds up the window manager of the screen that this test draws on, as a busy desktop may: windows shown
/// meanwhile get their frames only once it goes on, when this ends.
class HeldWindowManager {
public:
    HeldWindowManager();
    ~HeldWindowManager();
    HeldWindowManager(const HeldWindowManager&) = delete;
    HeldWindowManager& operator=(const HeldWindowManager&) = delete;

private:
    qint64 m_process;
};

} // namespace orvandel
