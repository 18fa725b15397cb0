#include "support/OnTheScreen.h"

#include "platform/WindowStacking.h"
#include "platform/X11Windows.h"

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

std::vector<unsigned long> stacking()
{
    // What the screen shows: some window managers publish their stacking order only once they have changed
    // it, and some only when a window comes or goes. So the windows that the manager looks after are put in
    // the order of their frames.
    Display* display = ownDisplay();
    const std::vector<unsigned long> frames = stackedFrames();
    std::vector<std::pair<std::ptrdiff_t, unsigned long>> placed;
    for (const long window : propertyItems(display, DefaultRootWindow(display),
                                           XInternAtom(display, "_NET_CLIENT_LIST", False), XA_WINDOW, 1024))
        placed.emplace_back(std::ranges::find(frames, frameOf(window)) - frames.begin(), window);
    std::ranges::sort(placed);
    std::vector<unsigned long> windows;
    for (const auto& [place, window] : placed)
        windows.push_back(window);
    return windows;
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
    const auto edges = propertyItems(display, DefaultRootWindow(display),
                                     XInternAtom(display, "_NET_WORKAREA", False), XA_CARDINAL, 4);
    return edges.size() == 4 ? QRect(int(edges[0]), int(edges[1]), int(edges[2]), int(edges[3])) : QRect();
}

} // namespace orvandel
