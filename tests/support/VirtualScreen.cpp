#include "support/VirtualScreen.h"

#include "platform/Error.h"
#include "platform/Text.h"
#include "platform/X11Windows.h"
#include "support/Files.h"
#include "support/Processes.h"
#include "support/PseudoTerminal.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <memory>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace orvandel {

namespace {

constexpr auto startTime = std::chrono::seconds(10);

/// The variable of environment() that holds the process number of the window manager.
constexpr const char* managerVariable = "ORVANDEL_TEST_SCREEN_MANAGER";

void start(QProcess& process, const QString& program, const QStringList& arguments)
{
    endingWithThisProcess(process);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(int(std::chrono::milliseconds(startTime).count())))
        throw Error(concat(toBytes(program), " did not start: ", toBytes(process.errorString())));
}

/// Calls `take` with the format, the count and the items of a window's property, where it has one.
void readProperty(Display* display, Window window, const char* property, long most, const auto& take)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display, property, False);
    if (XGetWindowProperty(display, window, name, 0, most, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        data)
        take(format, count, data);
    if (data)
        XFree(data);
}

/// The first item of a property, or `absent`.
unsigned long firstOf(Display* display, Window window, const char* property, unsigned long absent)
{
    unsigned long value = absent;
    readProperty(display, window, property, 1, [&](int format, unsigned long count, unsigned char* data) {
        if (count == 1 && format == 32)
            value = *reinterpret_cast<unsigned long*>(data);
    });
    return value;
}

std::string textOf(Display* display, Window window, const char* property)
{
    std::string text;
    readProperty(display, window, property, 256, [&](int format, unsigned long count, unsigned char* data) {
        if (format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
    });
    return text;
}

/// Whether a window manager has said on the root window that it runs.
bool isManaged(Display* display)
{
    return firstOf(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", None) != None;
}

/// A window may go between finding it and asking about it, which is no failure of the test.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

namespace {

struct ManagerCommand {
    const char* program;
    QStringList arguments;
    bool needsBus = false;
};

/// Openbox reads where the focus goes from its settings file, so the other rule has a file of its own.
QString followingMouseSettings()
{
    static const TemporaryFolder folder;
    QFile standard("/etc/xdg/openbox/rc.xml");
    const std::string path = concat(folder.path(), "/rc.xml");
    if (standard.open(QIODevice::ReadOnly)) {
        QByteArray settings = standard.readAll();
        settings.replace("<followMouse>no</followMouse>", "<followMouse>yes</followMouse>");
        QFile own(toQString(path));
        if (own.open(QIODevice::WriteOnly))
            own.write(settings);
    }
    return toQString(path);
}

/// The compositors are left off, since the screen has no graphics card to compose with.
ManagerCommand commandOf(WindowManager manager)
{
    switch (manager) {
    case WindowManager::Openbox:
        return {"openbox", {}};
    case WindowManager::OpenboxFollowingMouse:
        return {"openbox", {"--config-file", followingMouseSettings()}};
    case WindowManager::Xfwm4:
        return {"xfwm4", {"--compositor=off", "--sm-client-disable"}, true};
    case WindowManager::Metacity:
        return {"metacity", {"--replace", "--compositor=none"}, true};
    case WindowManager::IceWM:
        return {"icewm", {}};
    case WindowManager::Fluxbox:
        return {"fluxbox", {}};
    }
    return {"openbox", {}};
}

} // namespace

std::string nameOf(WindowManager manager)
{
    constexpr const char* names[] = {"openbox", "openboxFollowingMouse", "xfwm4", "metacity", "icewm",
                                     "fluxbox"};
    return names[int(manager)];
}

std::vector<WindowManager> windowManagers()
{
    return {WindowManager::Openbox, WindowManager::OpenboxFollowingMouse,
            WindowManager::Xfwm4,   WindowManager::Metacity,
            WindowManager::IceWM,   WindowManager::Fluxbox};
}

std::string VirtualScreen::missingProgram(WindowManager manager)
{
    const ManagerCommand command = commandOf(manager);
    return command.needsBus ? orvandel::missingProgram({"Xvfb", command.program, "dbus-daemon"})
                            : orvandel::missingProgram({"Xvfb", command.program});
}

VirtualScreen::VirtualScreen(WindowManager manager)
    : m_connection(nullptr, XCloseDisplay)
{
    // The server writes the number of a display that was free on its output.
    start(m_server, "Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    const QDeadlineTimer deadline(startTime);
    while (!m_server.canReadLine() && !deadline.hasExpired() && m_server.state() == QProcess::Running)
        m_server.waitForReadyRead(100);
    m_display = ':' + QString::fromLatin1(m_server.readLine().trimmed());
    m_connection.reset(m_display.size() > 1 ? XOpenDisplay(m_display.toLatin1().constData()) : nullptr);
    Display* display = m_connection.get();
    if (!display)
        throw Error("The virtual display did not start.");
    XSetErrorHandler(ignoreError);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    startManager(manager, environment);
    while (!isManaged(display) && !deadline.hasExpired())
        QThread::msleep(20);
    if (!isManaged(display))
        throw Error("The window manager did not start.");
}

void VirtualScreen::startManager(WindowManager manager, QProcessEnvironment environment)
{
    const ManagerCommand command = commandOf(manager);
    if (command.needsBus) {
        start(m_bus, "dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        const QDeadlineTimer deadline(startTime);
        while (!m_bus.canReadLine() && !deadline.hasExpired() && m_bus.state() == QProcess::Running)
            m_bus.waitForReadyRead(100);
        environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromLatin1(m_bus.readLine().trimmed()));
    }
    m_manager.setProcessEnvironment(environment);
    start(m_manager, command.program, command.arguments);
}

VirtualScreen::~VirtualScreen()
{
    m_connection.reset();
    // A test that ended while holding it up left it unable to hear that it should end.
    if (m_manager.state() == QProcess::Running)
        ::kill(pid_t(m_manager.processId()), SIGCONT);
    stop(m_manager);
    stop(m_bus);
    stop(m_server);
}

QProcessEnvironment VirtualScreen::environment() const
{
    QProcessEnvironment environment;
    environment.insert(screenVariable, m_display);
    environment.insert(managerVariable, QString::number(m_manager.processId()));
    return environment;
}

QProcessEnvironment VirtualScreen::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

VirtualScreen::Window VirtualScreen::awaitWindow(const std::string& title, std::chrono::seconds patience)
{
    Window found = None;
    eventually([&] { return (found = findWindow(DefaultRootWindow(m_connection.get()), title)) != None; },
               patience);
    return found;
}

VirtualScreen::Window VirtualScreen::findWindow(Window under, const std::string& title)
{
    for (const Window child : childrenOf(m_connection.get(), under)) {
        // Only a window that the manager has taken on has a state.
        if (textOf(m_connection.get(), child, "_NET_WM_NAME") == title && state(child) != State::Unmanaged)
            return child;
        if (const Window found = findWindow(child, title))
            return found;
    }
    return None;
}

VirtualScreen::State VirtualScreen::state(Window window)
{
    switch (firstOf(m_connection.get(), window, "WM_STATE", WithdrawnState)) {
    case NormalState:
        return State::Normal;
    case IconicState:
        return State::Minimised;
    default:
        return State::Unmanaged;
    }
}

bool VirtualScreen::isActive(Window window)
{
    Display* display = m_connection.get();
    // Some window managers say which window is active a moment before they give it the keys.
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return firstOf(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", None) == window &&
           focus == window;
}

void VirtualScreen::minimise(Window window)
{
    XIconifyWindow(m_connection.get(), window, DefaultScreen(m_connection.get()));
    XFlush(m_connection.get());
}

void VirtualScreen::activate(Window window)
{
    Display* display = m_connection.get();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager or a task bar, which the manager always obeys
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

void VirtualScreen::press(unsigned long keySymbol, bool withAlt)
{
    Display* display = m_connection.get();
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    const KeyCode key = XKeysymToKeycode(display, keySymbol);
    if (withAlt)
        XTestFakeKeyEvent(display, alt, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (withAlt)
        XTestFakeKeyEvent(display, alt, False, CurrentTime);
    XFlush(display);
}

bool VirtualScreen::isPopupOpen()
{
    Display* display = m_connection.get();
    return std::ranges::any_of(childrenOf(display, DefaultRootWindow(display)), [&](Window window) {
        // Some window managers keep unframed windows of their own, which name no process or theirs.
        XWindowAttributes attributes{};
        const unsigned long process = firstOf(display, window, "_NET_WM_PID", 0);
        return XGetWindowAttributes(display, window, &attributes) && attributes.override_redirect &&
               attributes.map_state == IsViewable && process != 0 &&
               process != static_cast<unsigned long>(m_manager.processId());
    });
}

HeldWindowManager::HeldWindowManager()
    : m_process(qEnvironmentVariableIntValue(managerVariable))
{
    if (m_process <= 0 || ::kill(pid_t(m_process), SIGSTOP) != 0)
        throw Error("This test draws on no screen of its own, whose window manager it could hold up.");
}

HeldWindowManager::~HeldWindowManager()
{
    ::kill(pid_t(m_process), SIGCONT);
}

} // namespace orvandel
