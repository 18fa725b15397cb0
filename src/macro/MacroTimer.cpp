#include "macro/MacroTimer.h"

#include "core/InputBuffer.h"
#include "core/Options.h"
#include "core/Reports.h"
#include "macro/MacroNeeds.h"
#include "platform/Number.h"

#include <limits>

namespace orvandel {

MacroTimer::MacroTimer(const MacroNeeds& needs)
    : m_options(needs.macroOptions)
    , m_timer(needs.clock, [this, &reports = needs.reports, &buffer = needs.rawdatain] {
        if (buffer.admitsTick(this))
            reports.attempt([&] { buffer.addRaw("!MACR .TIMER"); });
    })
{
    m_options.mnuMacTimerInt.watch(nullptr, [this](double seconds) {
        showInterval(numberText(seconds) + " sec");
        restart();
    });

    needs.instructions.add("USET", [this](Argument a) {
        m_options.mnuMacTimed = a.isOn();
        followCheckMark();
    });
    needs.instructions.add("INTT", [this](Argument a) {
        if (a.number() > 0.1 && a.number() <= longestInterval)
            setInterval(a.number(), concat(a.text(), " sec "));
    });
}

void MacroTimer::setInterval(double seconds, std::string_view shown)
{
    m_options.mnuMacTimerInt = seconds;
    showInterval(shown);
    restart();
}

void MacroTimer::followCheckMark()
{
    // Switching on a timer that runs leaves its countdown alone, or a device that repeats "!USET ON" more
    // often than the interval would never see a tick.
    if (m_running == m_options.mnuMacTimed)
        return;
    m_running = m_options.mnuMacTimed;
    restart();
}

void MacroTimer::showInterval(std::string_view shown)
{
    caption = concat("Set Timer Interval (", shown, ')');
}

void MacroTimer::restart()
{
    const int interval = clampToInt(m_options.mnuMacTimerInt * 1000, 0, std::numeric_limits<int>::max());
    m_timer.start(Milliseconds(m_running ? interval : 0));
}

} // namespace orvandel
