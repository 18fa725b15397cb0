#include "platform/FrameUpdate.h"

#include <QCoreApplication>
#include <QWidget>

#include <chrono>

namespace orvandel {

namespace {

constexpr int frameMilliseconds = 33;
constexpr auto flushEvent = QEvent::Type(QEvent::User + 1);

/// All widgets keep to the same beat, so that a frame costs one repaint of the window, not one for each.
int untilNextFrame()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    return frameMilliseconds - int(now % frameMilliseconds);
}

} // namespace

FrameUpdate::FrameUpdate(QWidget* widget, std::function<void()> catchUp)
    : m_widget(widget)
    , m_catchUp(std::move(catchUp))
{
    widget->installEventFilter(this);
}

void FrameUpdate::schedule()
{
    m_behind = true;
    if (m_widget->isVisible())
        m_timer.start(untilNextFrame(), Qt::PreciseTimer, this);
}

void FrameUpdate::flush()
{
    m_timer.stop();
    if (std::exchange(m_behind, false))
        m_catchUp();
}

bool FrameUpdate::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == flushEvent)
        flush();
    return false;
}

void FrameUpdate::timerEvent(QTimerEvent*)
{
    flush();
}

void flushFrameUpdates(QWidget& window)
{
    const auto children = window.findChildren<QWidget*>();
    QList<QPointer<QWidget>> widgets(children.begin(), children.end());
    widgets.prepend(&window);
    for (const auto& widget : widgets) {
        QEvent event(flushEvent);
        if (widget)
            QCoreApplication::sendEvent(widget, &event);
    }
}

} // namespace orvandel
