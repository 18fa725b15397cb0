#include "support/OnTheScreen.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace orvandel {

_XDisplay* ownDisplay()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
}

std::vector<unsigned long> stacking()
{
    Display* display = ownDisplay();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display),
                       XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False), 0, 1024, False, XA_WINDOW,
                       &type, &format, &count, &after, &value);
    std::vector<unsigned long> windows;
    if (value) {
        const auto* ids = reinterpret_cast<const unsigned long*>(value);
        windows.assign(ids, ids + count);
        XFree(value);
    }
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

QRect frameOnTheScreen(const QWidget& window)
{
    Display* display = ownDisplay();
    Window frame = window.winId();
    for (;;) {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count))
            return {};
        if (children)
            XFree(children);
        if (parent == root)
            break;
        frame = parent;
    }
    Window root = None;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(display, frame, &root, &x, &y, &width, &height, &border, &depth);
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
