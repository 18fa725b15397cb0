#include "support/OnTheScreen.h"

#include "platform/WindowStacking.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace orvandel {

_XDisplay* ownDisplay()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
}

namespace {

std::vector<unsigned long> windowsOf(const char* property)
{
    Display* display = ownDisplay();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, property, False), 0, 1024,
                       False, XA_WINDOW, &type, &format, &count, &after, &value);
    std::vector<unsigned long> windows;
    if (value) {
        const auto* ids = reinterpret_cast<const unsigned long*>(value);
        windows.assign(ids, ids + count);
        XFree(value);
    }
    return windows;
}

/// The windows that the window manager looks after, in the order in which it has stacked their frames.
std::vector<unsigned long> managedByFrames()
{
    const std::vector<unsigned long> frames = stackedFrames();
    std::vector<std::pair<std::ptrdiff_t, unsigned long>> placed;
    for (unsigned long window : windowsOf("_NET_CLIENT_LIST"))
        placed.emplace_back(std::ranges::find(frames, frameOf(window)) - frames.begin(), window);
    std::ranges::sort(placed);
    std::vector<unsigned long> windows;
    for (const auto& [place, window] : placed)
        windows.push_back(window);
    return windows;
}

} // namespace

std::vector<unsigned long> stacking()
{
    // What the screen shows: some window managers publish their stacking order only once they have changed
    // it, and some only when a window comes or goes.
    return managedByFrames();
}

bool isStacked(unsigned long window)
{
    return std::ranges::count(stacking(), window) > 0;
}

bool isAbove(unsigned long upper, unsigned long lower)
{
    const auto windows = stacking();
    const auto at = [&](unsigned long window) {
        return std::ranges::find(windows, window) - windows.begin();
    };
    return at(upper) < std::ssize(windows) && at(lower) < at(upper);
}

bool hasInputFocus(const QWidget& window)
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(ownDisplay(), &focus, &revert);
    return focus == window.winId();
}

void clickAt(QPoint place)
{
    Display* display = ownDisplay();
    XTestFakeMotionEvent(display, -1, place.x(), place.y(), CurrentTime);
    XTestFakeButtonEvent(display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display, Button1, False, CurrentTime);
    XFlush(display);
}

QRect frameOnTheScreen(const QWidget& window)
{
    Display* display = ownDisplay();
    const Window frame = frameOf(window.winId());
    Window root = None;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, frame, &root, &x, &y, &width, &height, &border, &depth))
        return {};
    return {x, y, int(width + 2 * border), int(height + 2 * border)};
}

QRect workArea()
{
    Display* display = ownDisplay();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_WORKAREA", False), 0,
                       4, False, XA_CARDINAL, &type, &format, &count, &after, &value);
    QRect area;
    if (value && count == 4) {
        const auto* edges = reinterpret_cast<const long*>(value);
        area = QRect(int(edges[0]), int(edges[1]), int(edges[2]), int(edges[3]));
    }
    if (value)
        XFree(value);
    return area;
}

} // namespace orvandel
