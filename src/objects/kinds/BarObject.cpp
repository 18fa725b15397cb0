#include "objects/kinds/BarObject.h"

#include "platform/Error.h"
#include "platform/Number.h"

namespace orvandel {

void BarObject::create(const Fields& fields)
{
    TypePlotObj::create(fields);
    if (!fields[4].empty())
        setMax(fields.number(4));
    setLevel(fields.number(5));
}

void BarObject::set(ValueSetting& setting)
{
    if (!setting.fields[1].empty())
        setMax(setting.fields.number(1));
    setLevel(setting.first.empty() ? m_level : leadingNumber(setting.first));
}

void BarObject::setMax(double max)
{
    const double single = toSingle(max);
    if (single <= 0)
        throw Error::invalidArgument();
    m_max = single;
}

void BarObject::setLevel(double level)
{
    m_level = std::clamp(level, 0.0, m_max);
    Value = numberText(m_level);
}

} // namespace orvandel
