#include "platform/WindowStacking.h"

#include "platform/ToolWindow.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace orvandel {

namespace {

Display* x11Display()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && QGuiApplication::platformName() == "xcb" ? x11->display() : nullptr;
}

/// The windows of the screen in the window manager's order, or none where it keeps none.
std::vector<Window> managerStacking()
{
    Display* display = x11Display();
    if (!display)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, DefaultRootWindow(display),
                           XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False), 0, 4096, False,
                           XA_WINDOW, &type, &format, &count, &after, &value) == Success &&
        value && format == 32) {
        const auto* ids = reinterpret_cast<const Window*>(value);
        windows.assign(ids, ids + count);
    }
    if (value)
        XFree(value);
    return windows;
}

bool isSeen(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return window.isVisible() && !window.isMinimized() &&
           (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

/// The window that a dialog stands in front of: the one that Qt names as its owner on the screen.
const QWidget* ownerOf(const QWidget& dialog)
{
    const QWindow* owner = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (owner && window->windowHandle() == owner)
            return window;
    }
    return dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
}

/// Tells the window manager that the dialog holds nothing back, which is Qt's to see to. Some window managers
/// hand a modal dialog whatever activates a window of its program, the main window brought back from the task
/// bar among them, and then bring back only the dialog.
void withoutModalState(QWidget& dialog)
{
    Display* display = x11Display();
    if (!display)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = dialog.winId();
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 0; // remove
    event.xclient.data.l[1] = long(XInternAtom(display, "_NET_WM_STATE_MODAL", False));
    event.xclient.data.l[3] = 1; // from an application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

/// Lets the window manager minimise the dialog, as the main window takes it along. Some refuse to minimise a
/// window whose hints leave it no minimising, once it has no owner that they take it along with; some then
/// give it a minimise button of its own.
void minimisable(QWidget& dialog)
{
    Display* display = x11Display();
    if (!display)
        return;
    constexpr long functionsGiven = 1;
    constexpr long allFunctionsBut = 1;
    constexpr long minimise = 8;
    const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, dialog.winId(), hints, 0, 5, False, hints, &type, &format, &count, &after,
                           &value) == Success &&
        value && format == 32 && count == 5) {
        auto* fields = reinterpret_cast<long*>(value);
        if ((fields[0] & functionsGiven) && !(fields[1] & allFunctionsBut) && !(fields[1] & minimise)) {
            fields[1] |= minimise;
            XChangeProperty(display, dialog.winId(), hints, hints, 32, PropModeReplace, value, 5);
            XFlush(display);
        }
    }
    if (value)
        XFree(value);
}

bool isDialog(const QWidget& widget)
{
    return widget.isWindow() && widget.windowType() == Qt::Dialog &&
           !dynamic_cast<const ToolWindow*>(&widget);
}

/// The program's windows that the user sees, as the window manager has stacked them, the lowest first. Where
/// no window manager tells, the active window comes last.
std::vector<QWidget*> stackedWindows()
{
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (isSeen(*window))
            windows.push_back(window);
    }
    const std::vector<Window> order = managerStacking();
    // A window that the manager has not listed yet, such as one just shown, is the newest of all.
    const auto placeOf = [&](const QWidget* window) -> std::ptrdiff_t {
        if (order.empty())
            return window == QApplication::activeWindow() ? 1 : 0;
        return std::ranges::find(order, Window(window->winId())) - order.begin();
    };
    std::ranges::stable_sort(windows, {}, placeOf);
    return windows;
}

/// While the dialog holds the program for itself, no other window of the program may cover it: some window
/// managers raise the main window that the user clicks, though it is held back.
void keepInFront(QWidget& dialog)
{
    auto* check = new QTimer(&dialog);
    QObject::connect(check, &QTimer::timeout, &dialog, [&dialog, check] {
        if (!dialog.isVisible())
            check->deleteLater();
        else if (isCovered(dialog))
            dialog.raise();
    });
    check->start(250);
}

} // namespace

bool isCovered(const QWidget& window)
{
    const std::vector<QWidget*> windows = stackedWindows();
    const auto at = std::ranges::find(windows, &window);
    return at != windows.end() && std::any_of(std::next(at), windows.end(), [&](const QWidget* upper) {
               return upper->frameGeometry().intersects(window.frameGeometry());
           });
}

DialogsInFront::DialogsInFront()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool DialogsInFront::eventFilter(QObject* receiver, QEvent* event)
{
    if (!receiver->isWidgetType())
        return false;
    auto& widget = static_cast<QWidget&>(*receiver);
    if (event->type() == QEvent::Show && isDialog(widget)) {
        const QWidget* owner = ownerOf(widget);
        const bool ofTheMainWindow = !owner || owner->windowType() == Qt::Window;
        const bool isModal = widget.isModal();
        // Qt names the owner on the screen as it maps the window, just after telling of the showing.
        QTimer::singleShot(0, &widget, [&widget, ofTheMainWindow, isModal] {
            if (!widget.isVisible())
                return;
            if (ofTheMainWindow) {
                belongToTheProgram(widget);
                minimisable(widget);
                // A window manager may take the change of owner without putting the dialog in front anew.
                widget.raise();
            }
            if (isModal)
                withoutModalState(widget);
        });
        if (isModal)
            keepInFront(widget);
    }
    return false;
}

} // namespace orvandel
