#pragma once

#include "platform/Clock.h"

#include <vector>

namespace orvandel {

/// Time that stands still until a test moves it. It starts on 31 December 2003 at 14:05:00.
class FakeClock final : public Clock {
public:
    DayCount now() const override { return m_start + elapsed() / secondsPerDay; }
    double elapsed() const override { return double(m_elapsed.count()) / 1000; }
    std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) override;

    /// Sets the date and time, as a user might; no time elapses.
    void set(DayCount time) { m_start = time - elapsed() / secondsPerDay; }
    /// Lets time pass, ringing each alarm at its moment.
    void advance(Milliseconds time);
    /// Lets time pass in a stall, during which nothing rings.
    void skip(Milliseconds time) { m_elapsed += time; }
    /// Rings the alarm that has been due for longest; false if none is.
    bool ringNext();

private:
    class FakeAlarm;

    FakeAlarm* next(Milliseconds by) const;

    DayCount m_start = dayCount(2003, 12, 31, 14, 5);
    Milliseconds m_elapsed{};
    /// In the order in which they were set.
    std::vector<FakeAlarm*> m_pending;
};

} // namespace orvandel
