#pragma once

#include <QBasicTimer>
#include <QObject>

#include <functional>

class QWidget;

namespace orvandel {

/// Lets a widget catch up with its model at most once a frame, and not at all while it is hidden.
/// Asking is cheap enough to do for every data line.
class FrameUpdate final : private QObject {
public:
    /// `catchUp` also runs when the widget is first shown.
    FrameUpdate(QWidget* widget, std::function<void()> catchUp);

    void request()
    {
        if (!m_behind)
            schedule();
    }

    /// Catches up now if there is anything to catch up with: before a picture of the widget is taken.
    void flush();

private:
    void schedule();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    QWidget* m_widget;
    std::function<void()> m_catchUp;
    QBasicTimer m_timer;
    bool m_behind = true;
};

/// Makes every FrameUpdate in and below `window` catch up now.
void flushFrameUpdates(QWidget& window);

} // namespace orvandel
