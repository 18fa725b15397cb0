#include "platform/X11Windows.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace orvandel {

Display* x11Display()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && QGuiApplication::platformName() == "xcb" ? x11->display() : nullptr;
}

std::vector<long> propertyItems(Display* display, unsigned long window, unsigned long name,
                                unsigned long type, long most)
{
    Atom typeFound = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(display, window, name, 0, most, False, type, &typeFound, &format, &count, &after,
                           &data) == Success &&
        data && format == 32) {
        // Xlib hands over 32-bit items as longs.
        const auto* values = reinterpret_cast<const long*>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

std::vector<unsigned long> childrenOf(Display* display, unsigned long window)
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return {};
    std::vector<unsigned long> below(children, children + count);
    if (children)
        XFree(children);
    return below;
}

} // namespace orvandel
