#pragma once

#include <QProcess>

#include <string>

namespace orvandel {

/// An X display of the test's own, 1280 by 800, under a window manager: for what only a window manager
/// decides, such as which window stands in front of which. A test draws there when it runs alone with
/// environment(); all others draw nowhere. It ends with the test, or with this process.
class VirtualScreen {
public:
    /// The first program that it needs and this machine lacks, or empty.
    static std::string missingProgram();

    /// Throws `Error` where the display or the window manager does not start in time.
    VirtualScreen();
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    /// What a test that runs alone needs to draw on this screen.
    QProcessEnvironment environment() const;

private:
    QProcess m_server;
    QProcess m_manager;
    QString m_display;
};

/// The variable of environment() that names the display.
inline constexpr const char* screenVariable = "ORVANDEL_TEST_SCREEN";

} // namespace orvandel
