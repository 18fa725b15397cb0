#include "platform/Clock.h"

#include <QTimer>

#include <ctime>

namespace orvandel {

namespace {

class SystemAlarm final : public Clock::Alarm {
public:
    explicit SystemAlarm(std::function<void()> ring)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.callOnTimeout(std::move(ring));
    }

    void set(Milliseconds delay) override { m_timer.start(delay); }
    void cancel() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

DayCount SystemClock::now() const
{
    constexpr DayCount unixEpoch = 25569;
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    if (time.tv_sec != m_offsetSecond) {
        tm local{};
        localtime_r(&time.tv_sec, &local);
        m_offsetSecond = time.tv_sec;
        m_offset = local.tm_gmtoff;
    }
    return unixEpoch + (double(time.tv_sec + m_offset) + double(time.tv_nsec) * 1e-9) / secondsPerDay;
}

double SystemClock::elapsed() const
{
    // Unlike the steady clock, this one goes on while the computer is suspended, as the experiment does.
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

std::unique_ptr<Clock::Alarm> SystemClock::makeAlarm(std::function<void()> ring)
{
    return std::make_unique<SystemAlarm>(std::move(ring));
}

} // namespace orvandel
