#include "objects/kinds/SliderObject.h"

#include "objects/ObjectCode.h"
#include "platform/Error.h"
#include "platform/Number.h"

namespace orvandel {

SliderObject::SliderObject(ObjectKind kind, std::string_view name, ObjectCode& code)
    : TypePlotObj(kind, name)
    , m_code(code)
{
    Value = "0";
}

void SliderObject::create(const Fields& fields)
{
    TypePlotObj::create(fields);
    takeRange(fields[4], fields[5]);
    m_largeChange = TickFrequency();
    moveTo(fields[6].empty() ? m_position : fields.number(6));
}

void SliderObject::set(ValueSetting& setting)
{
    takeRange(setting.fields[1], setting.fields[2]);
    if (setting.first.empty()) {
        moveTo(m_position);
        return;
    }
    if (isVertical())
        holdToGivenLimits(setting);
    const double wanted = std::clamp<double>(leadingNumber(setting.first), m_min, m_max);
    moveTo(wanted);
    // The handle stands on whole numbers, but the value keeps its fraction.
    Value = numberText(wanted);
}

void SliderObject::holdToGivenLimits(ValueSetting& setting)
{
    // The value that a vertical slider holds to its limits is what the objects after it are set to as well.
    const auto [min, max] = std::pair(setting.fields[1], setting.fields[2]);
    if (!min.empty() && leadingNumber(min) > leadingNumber(setting.first))
        setting.first = min;
    if (!max.empty() && leadingNumber(max) < leadingNumber(setting.first))
        setting.first = max;
}

void SliderObject::takeRange(std::string_view min, std::string_view max)
{
    const double newMin = min.empty() ? m_min : leadingNumber(min);
    double newMax = m_max;
    if (!max.empty())
        newMax = leadingNumber(max);
    else if (!min.empty() && newMin >= newMax)
        newMax = isVertical() ? newMin : newMin + 100;
    storeRange(newMin, newMax);
}

void SliderObject::storeRange(double min, double max)
{
    const int wholeMin = toInt32(min);
    const int wholeMax = toInt32(max);
    if (toInt32(double(wholeMax) - wholeMin) < 0)
        throw Error::invalidArgument();
    m_min = wholeMin;
    m_max = wholeMax;
}

void SliderObject::setRange(double min, double max)
{
    storeRange(min, max);
    moveTo(m_position);
    refresh();
}

void SliderObject::moveTo(double position)
{
    const int held = clampToInt(position, m_min, m_max);
    if (held == m_position)
        return;
    m_position = held;
    Value = std::to_string(held);
    refresh();
    m_code.run(*this, {.breakInAnyCase = isVertical(), .nameInAnyCase = true, .setsMeName = true});
}

} // namespace orvandel
