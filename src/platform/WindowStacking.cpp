#include "platform/WindowStacking.h"

#include "platform/ToolWindow.h"
#include "platform/X11Windows.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace orvandel {

namespace {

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
    auto fields = propertyItems(display, dialog.winId(), hints, hints, 5);
    if (fields.size() == 5 && (fields[0] & functionsGiven) && !(fields[1] & allFunctionsBut) &&
        !(fields[1] & minimise)) {
        fields[1] |= minimise;
        XChangeProperty(display, dialog.winId(), hints, hints, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(fields.data()), 5);
        XFlush(display);
    }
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
    const std::vector<unsigned long> frames = stackedFrames();
    // Each window's place is asked of the X server once, not at each comparison of the sort.
    std::vector<std::pair<std::ptrdiff_t, QWidget*>> placed;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!isSeen(*window))
            continue;
        const std::ptrdiff_t place =
            frames.empty() ? std::ptrdiff_t(window == QApplication::activeWindow())
                           : std::ranges::find(frames, frameOf(window->winId())) - frames.begin();
        placed.emplace_back(place, window);
    }
    std::ranges::stable_sort(placed, {}, &std::pair<std::ptrdiff_t, QWidget*>::first);
    std::vector<QWidget*> windows;
    for (const auto& [place, window] : placed)
        windows.push_back(window);
    return windows;
}

const QWidget* mainWindowOf(const QWidget& window)
{
    const bool isTool = dynamic_cast<const ToolWindow*>(&window);
    return isTool && window.parentWidget() ? window.parentWidget()->window() : nullptr;
}

/// The tool windows that their main window stands above.
std::vector<QWidget*> sunkToolWindows(const std::vector<QWidget*>& windows)
{
    std::vector<QWidget*> sunk;
    for (auto at = windows.begin(); at != windows.end(); ++at) {
        if (const QWidget* main = mainWindowOf(**at);
            main && std::find(at, windows.end(), main) != windows.end())
            sunk.push_back(*at);
    }
    return sunk;
}

/// How long a window manager may take to raise a window that the program asks it to.
constexpr int raiseWait = 300;

/// Raises the tool windows, and then the dialogs over them, each kind in the order that it stands in.
void raiseInOrder(const std::vector<QWidget*>& windows)
{
    for (QWidget* window : windows) {
        if (dynamic_cast<ToolWindow*>(window))
            window->raise();
    }
    for (QWidget* window : windows) {
        if (isDialog(*window))
            window->raise();
    }
}

/// Puts each tool window that its main window covers back over it. A window manager that refuses the
/// program's raising still keeps a window over the one that it names as its owner, so a tool window that
/// stays under its main window names it, until it is minimised or hidden.
void floatToolWindows()
{
    const std::vector<QWidget*> windows = stackedWindows();
    if (sunkToolWindows(windows).empty())
        return;
    raiseInOrder(windows);
    QTimer::singleShot(raiseWait, qApp, [] {
        const std::vector<QWidget*> windows = stackedWindows();
        const std::vector<QWidget*> sunk = sunkToolWindows(windows);
        if (sunk.empty())
            return;
        Display* display = x11Display();
        for (QWidget* tool : sunk)
            XSetTransientForHint(display, tool->winId(), mainWindowOf(*tool)->winId());
        XFlush(display);
        raiseInOrder(windows);
    });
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

unsigned long frameOf(unsigned long window)
{
    Display* display = x11Display();
    while (display) {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return window;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            return window;
        window = parent;
    }
    return window;
}

std::vector<unsigned long> stackedFrames()
{
    Display* display = x11Display();
    return display ? childrenOf(display, DefaultRootWindow(display)) : std::vector<unsigned long>{};
}

bool isCovered(const QWidget& window)
{
    const std::vector<QWidget*> windows = stackedWindows();
    const auto at = std::ranges::find(windows, &window);
    // A tool window is put back over its main window as soon as that comes over it (ToolWindowsAfloat).
    const QWidget* main = mainWindowOf(window);
    return at != windows.end() && std::any_of(std::next(at), windows.end(), [&](const QWidget* upper) {
               return upper != main && upper->frameGeometry().intersects(window.frameGeometry());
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

void tellWhenCovered(const QWidget& window)
{
    Display* display = x11Display();
    XWindowAttributes attributes{};
    if (!display || !XGetWindowAttributes(display, window.winId(), &attributes))
        return;
    if (!(attributes.your_event_mask & VisibilityChangeMask)) {
        XSelectInput(display, window.winId(), attributes.your_event_mask | VisibilityChangeMask);
        XFlush(display);
    }
}

ToolWindowsAfloat::ToolWindowsAfloat()
{
    m_check.setSingleShot(true);
    m_check.setInterval(0);
    QObject::connect(&m_check, &QTimer::timeout, &floatToolWindows);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ToolWindowsAfloat::~ToolWindowsAfloat()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ToolWindowsAfloat::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    // The X server tells a window when another comes to cover it, whoever raised that one.
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
        return false;
    const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
    if (visibility->state == XCB_VISIBILITY_UNOBSCURED)
        return false;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->internalWinId() == visibility->window && dynamic_cast<const ToolWindow*>(window))
            m_check.start();
    }
    return false;
}

} // namespace orvandel
