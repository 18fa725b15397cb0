#include "platform/ToolWindow.h"

#include "platform/WindowStacking.h"
#include "platform/X11Windows.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <utility>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace std::chrono_literals;

namespace orvandel {

ToolWindow::ToolWindow(QWidget* parent, const QString& name, const QString& title, WindowPlacement placement)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_placement(std::move(placement))
{
    setObjectName(name);
    setWindowTitle(title);
}

namespace {

/// How long a tool window waits for a window manager to frame it.
constexpr auto frameWait = 10s;

/// How far apart a window manager's bringing back of the program's windows and of the main window may come.
constexpr qint64 sameMoment = 1000;

} // namespace

void ToolWindow::setVisible(bool visible)
{
    const bool isFirstShow = visible && !isVisible() && !m_placed;
    if (visible && !isVisible()) {
        if (std::exchange(m_placed, true))
            move(pos()); // Otherwise the window manager chooses a place anew.
        else
            restorePlacement();
        ownNoWindow();
        // Such as the messages window when a message comes in overnight.
        if (isMainMinimised())
            setWindowState(windowState() | Qt::WindowMinimized);
    }
    QWidget::setVisible(visible);
    if (visible) {
        belongToTheProgram(*this);
        tellWhenCovered(*this);
    }
    if (isFirstShow)
        keepFrameOnScreenOnceFramed();
}

void ToolWindow::keepFrameOnScreenOnceFramed()
{
    // The window was placed before it had a frame. The window manager puts one on when it gets round to it,
    // which on a busy desktop may be long after the window is shown, and Qt has no event that tells of it.
    keepFrameOnScreen();
    auto* check = new QTimer(this);
    connect(check, &QTimer::timeout, this, [this, check, deadline = QDeadlineTimer(frameWait)] {
        const bool isFramed = frameGeometry() != geometry();
        if (isFramed)
            keepFrameOnScreen();
        if (isFramed || deadline.hasExpired())
            check->deleteLater();
    });
    check->start(50ms);
}

void ToolWindow::ownNoWindow()
{
    // A window manager minimises a window together with the one that owns it.
    create();
    windowHandle()->setTransientParent(nullptr);
}

void ToolWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isVisible())
        return;
    const bool isBroughtBack = m_minimisedAlone && !isMinimized();
    if (isBroughtBack && isMainMinimised())
        m_broughtBackAlone.start();
    // Brought back by the window manager, not by the program at the user's word.
    const bool cameWithTheMainWindow =
        event->spontaneous() && m_mainCameBack.isValid() && m_mainCameBack.elapsed() < sameMoment;
    m_mainCameBack.invalidate();
    if (isBroughtBack && cameWithTheMainWindow)
        return setWindowState(windowState() | Qt::WindowMinimized);
    m_minimisedAlone = isMinimized() && (m_minimisedAlone || !(isMainMinimised() || isMainIconic()));
    if (m_minimisedAlone)
        nameTheLeaderAsOwner();
    else if (!isMinimized())
        belongToTheProgram(*this);
}

void ToolWindow::followMainWindow(bool minimised)
{
    // Some window managers bring back every window of the program together with the main window, those that
    // the user minimised alone among them, and the main window may come first or last.
    const bool wasBroughtBackAlone =
        m_broughtBackAlone.isValid() && m_broughtBackAlone.elapsed() < sameMoment;
    m_broughtBackAlone.invalidate();
    if (minimised || wasBroughtBackAlone)
        setWindowState(windowState() | Qt::WindowMinimized);
    else if (!m_minimisedAlone)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    else
        m_mainCameBack.start();
}

bool ToolWindow::isMainMinimised() const
{
    return parentWidget() && parentWidget()->window()->isMinimized();
}

bool ToolWindow::isMainIconic() const
{
    // Some window managers minimise every window of the program at once, and a busy program may hear of
    // this window before it hears of the main one.
    Display* display = x11Display();
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!display || !main || !main->internalWinId())
        return false;
    const Atom state = XInternAtom(display, "WM_STATE", False);
    const auto items = propertyItems(display, main->internalWinId(), state, state, 1);
    return items.size() == 1 && items.front() == IconicState;
}

void ToolWindow::nameTheLeaderAsOwner()
{
    // A window manager brings back what belongs to the whole program whenever the main window comes back, so
    // one that the user minimised names the hidden leader again, as Qt has it, until he brings it back.
    Display* display = x11Display();
    XWMHints* hints = display ? XGetWMHints(display, winId()) : nullptr;
    if (!hints)
        return;
    if (hints->flags & WindowGroupHint)
        XSetTransientForHint(display, winId(), hints->window_group);
    XFree(hints);
    XFlush(display);
}

void ToolWindow::keepFrameOnScreen()
{
    if (isVisible() && windowState() == Qt::WindowNoState)
        keepOnScreen(*this, screen()->availableGeometry());
}

void ToolWindow::restorePlacement()
{
    ensurePolished();
    m_placement.restore(*this);
}

void ToolWindow::savePlacement() const
{
    if (m_placed)
        m_placement.save(*this);
}

void belongToTheProgram(QWidget& dialog)
{
    if (Display* display = x11Display()) {
        XDeleteProperty(display, dialog.winId(), XA_WM_TRANSIENT_FOR);
        XFlush(display);
    }
}

} // namespace orvandel
