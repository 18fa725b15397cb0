#include "support/VirtualDesktop.h"

#include "support/PseudoTerminal.h"

#include <QStandardPaths>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace orvandel {

namespace {

/// The first item of a property, or `absent`.
unsigned long firstOf(Display* display, Window window, const char* property, unsigned long absent)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display, property, False);
    unsigned long value = absent;
    if (XGetWindowProperty(display, window, name, 0, 1, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        count == 1 && format == 32)
        value = *reinterpret_cast<unsigned long*>(data);
    if (data)
        XFree(data);
    return value;
}

std::string textOf(Display* display, Window window, const char* property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom name = XInternAtom(display, property, False);
    std::string text;
    if (XGetWindowProperty(display, window, name, 0, 256, False, AnyPropertyType, &type, &format, &count,
                           &after, &data) == Success &&
        format == 8)
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    return text;
}

/// A window may go between finding it and asking about it, which is no failure of the test.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

VirtualDesktop::~VirtualDesktop()
{
    if (m_display)
        XCloseDisplay(m_display);
    for (QProcess* process : {&m_manager, &m_server}) {
        process->kill();
        process->waitForFinished();
    }
}

std::string VirtualDesktop::start()
{
    for (const char* program : {"Xvfb", "openbox"}) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return std::string(program) + " is not installed";
    }
    // The server picks a free display and says which.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    if (!m_server.waitForStarted() || !eventually([&] { return m_server.canReadLine(); }))
        return "Xvfb did not start";
    m_name = ':' + QString::fromLatin1(m_server.readLine()).trimmed();
    XSetErrorHandler(ignoreError);
    m_display = XOpenDisplay(m_name.toLatin1().constData());
    if (!m_display)
        return "Xvfb took no connection";

    m_manager.setProcessEnvironment(environment());
    m_manager.start("openbox", {});
    const Window root = DefaultRootWindow(m_display);
    if (!eventually([&] { return firstOf(m_display, root, "_NET_SUPPORTING_WM_CHECK", None) != None; }))
        return "openbox did not start";
    return {};
}

QProcessEnvironment VirtualDesktop::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_name);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

VirtualDesktop::Window VirtualDesktop::awaitWindow(const std::string& title)
{
    Window found = None;
    eventually([&] { return (found = findWindow(DefaultRootWindow(m_display), title)) != None; });
    return found;
}

VirtualDesktop::Window VirtualDesktop::findWindow(Window under, const std::string& title)
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, under, &root, &parent, &children, &count))
        return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        // Only a window that the manager has taken on has a state.
        if (textOf(m_display, children[i], "_NET_WM_NAME") == title && state(children[i]) != State::Unmanaged)
            found = children[i];
        else
            found = findWindow(children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

VirtualDesktop::State VirtualDesktop::state(Window window)
{
    switch (firstOf(m_display, window, "WM_STATE", WithdrawnState)) {
    case NormalState:
        return State::Normal;
    case IconicState:
        return State::Minimised;
    default:
        return State::Unmanaged;
    }
}

bool VirtualDesktop::isActive(Window window)
{
    return firstOf(m_display, DefaultRootWindow(m_display), "_NET_ACTIVE_WINDOW", None) == window;
}

void VirtualDesktop::minimise(Window window)
{
    XIconifyWindow(m_display, window, DefaultScreen(m_display));
    XFlush(m_display);
}

void VirtualDesktop::activate(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager or a task bar, which the manager always obeys
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, DefaultRootWindow(m_display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(m_display);
}

void VirtualDesktop::press(unsigned long keySymbol, bool withAlt)
{
    const KeyCode alt = XKeysymToKeycode(m_display, XK_Alt_L);
    const KeyCode key = XKeysymToKeycode(m_display, keySymbol);
    if (withAlt)
        XTestFakeKeyEvent(m_display, alt, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, False, CurrentTime);
    if (withAlt)
        XTestFakeKeyEvent(m_display, alt, False, CurrentTime);
    XFlush(m_display);
}

} // namespace orvandel
