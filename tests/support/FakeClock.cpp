#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvandel {

class FakeClock::FakeAlarm final : public Alarm {
public:
    FakeAlarm(FakeClock& clock, std::function<void()> ring)
        : ring(std::move(ring))
        , m_clock(clock)
    {
    }
    ~FakeAlarm() override { cancel(); }

    void set(Milliseconds delay) override
    {
        cancel();
        due = m_clock.m_elapsed + delay;
        m_clock.m_pending.push_back(this);
    }

    void cancel() override { std::erase(m_clock.m_pending, this); }

    std::function<void()> ring;
    Milliseconds due{};

private:
    FakeClock& m_clock;
};

std::unique_ptr<Clock::Alarm> FakeClock::makeAlarm(std::function<void()> ring)
{
    return std::make_unique<FakeAlarm>(*this, std::move(ring));
}

FakeClock::FakeAlarm* FakeClock::next(Milliseconds by) const
{
    const auto first = std::ranges::min_element(m_pending, {}, &FakeAlarm::due);
    return first != m_pending.end() && (*first)->due <= by ? *first : nullptr;
}

bool FakeClock::ringNext()
{
    FakeAlarm* alarm = next(m_elapsed);
    if (alarm) {
        alarm->cancel();
        const auto ring = alarm->ring;
        ring();
    }
    return alarm;
}

void FakeClock::advance(Milliseconds time)
{
    const auto end = m_elapsed + time;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (const FakeAlarm* alarm = next(end)) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the program never came to rest";
        m_elapsed = std::max(m_elapsed, alarm->due);
        ringNext();
    }
    m_elapsed = std::max(m_elapsed, end);
}

} // namespace orvandel
