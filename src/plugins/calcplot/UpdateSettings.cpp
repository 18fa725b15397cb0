#include "plugins/calcplot/UpdateSettings.h"

#include "platform/Number.h"
#include "platform/Text.h"
#include "plugins/kit/PropertyControl.h"

namespace orvandel {

UpdateSettings::UpdateSettings(Clock& clock, std::function<void()> tick)
    : m_Timer1(clock, std::move(tick))
{
    chkArriving.changed.connect([this] {
        if (chkArriving == On)
            chkTime = Off;
        changed.notify();
    });
    chkTime.changed.connect([this] {
        if (chkTime == On) {
            applyTime();
            chkArriving = Off;
        } else {
            m_Timer1.stop();
        }
        changed.notify();
    });
    chkReset.changed.connect([this] { changed.notify(); });
}

void UpdateSettings::read(std::string_view text)
{
    auto configFields = split(text, "|");
    configFields.resize(4);
    const auto readBox = [](Setting<State>& box, std::string_view field) {
        if (!field.empty())
            survives([&] { box = State(toIndex(leadingNumber(field), Grey + 1)); });
    };
    readBox(chkArriving, configFields[0]);
    readBox(chkTime, configFields[1]);
    if (!configFields[2].empty())
        txtTime = std::string(trim(configFields[2]));
    readBox(chkReset, configFields[3]);
    applyTime();
}

std::string UpdateSettings::text() const
{
    const auto digit = [](State state) { return char('0' + state); };
    return concat(digit(chkArriving), " | ", digit(chkTime), " | ", *txtTime, " | ", digit(chkReset));
}

void UpdateSettings::applyTime()
{
    double seconds = 60;
    if (!survives([&] { seconds = leadingNumber(*txtTime); }) || seconds > 60)
        txtTime = std::string("60");
    else if (seconds < 0.05)
        txtTime = std::string(".05");

    const Milliseconds interval(toInt32(leadingNumber(*txtTime) * 1000));
    if (chkTime == On && (interval != m_interval || !m_Timer1.isRunning()))
        m_Timer1.start(interval);
    m_interval = interval;
    changed.notify();
}

} // namespace orvandel
