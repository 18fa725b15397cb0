#pragma once

#include <QProcess>

#include <string>

struct _XDisplay;

namespace orvandel {

/// A screen of its own under a real window manager, for what only a desktop decides: which windows are
/// minimised and brought back together. The test plays the user, and the task bar, through it.
class VirtualDesktop {
public:
    using Window = unsigned long;
    enum class State { Unmanaged, Normal, Minimised };

    VirtualDesktop() = default;
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    /// Starts the screen, at 1280x800, and openbox on it. Says why not if it cannot, and then nothing else
    /// works.
    std::string start();
    /// What a program needs to show its windows on this screen.
    QProcessEnvironment environment() const;

    /// The window of that title, once some program has shown it; 0 if none did in a generous time.
    Window awaitWindow(const std::string& title);
    State state(Window window);
    bool isActive(Window window);

    /// As the window's own minimise button does.
    void minimise(Window window);
    /// As a click on the window's entry in a task bar does, which also brings it back when it is minimised.
    void activate(Window window);
    /// Presses and releases a key, with Alt held where asked, in whatever window has the focus.
    void press(unsigned long keySymbol, bool withAlt = false);

private:
    Window findWindow(Window under, const std::string& title);

    QProcess m_server;
    QProcess m_manager;
    QString m_name;
    _XDisplay* m_display = nullptr;
};

} // namespace orvandel
