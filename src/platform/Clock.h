#pragma once

#include "platform/DateTime.h"

#include <chrono>
#include <functional>
#include <memory>

namespace orvandel {

using Milliseconds = std::chrono::milliseconds;

/// The time, and the means of waiting for it. Tests put a clock of their own in its place.
class Clock {
public:
    /// Rings once from the event loop. Setting it again replaces the pending time.
    class Alarm {
    public:
        virtual ~Alarm() = default;
        virtual void set(Milliseconds delay) = 0;
        virtual void cancel() = 0;
    };

    virtual ~Clock() = default;

    virtual DayCount now() const = 0;
    /// Seconds since some fixed moment. Midnight, summer time and setting the clock do not disturb it.
    virtual double elapsed() const = 0;

    virtual std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) = 0;
};

class SystemClock final : public Clock {
public:
    DayCount now() const override;
    double elapsed() const override;
    std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) override;

private:
    // The time zone is looked up once a second, not for each data line.
    mutable std::int64_t m_offsetSecond = 0;
    mutable long m_offset = 0;
};

} // namespace orvandel
