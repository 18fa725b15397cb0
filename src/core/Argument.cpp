#include "core/Argument.h"

#include "platform/Number.h"

namespace orvandel {

double Fields::number(std::size_t index) const
{
    return leadingNumber((*this)[index]);
}

std::string_view Fields::rest(std::size_t index) const
{
    if (index >= size())
        return {};
    return {m_fields[index].data(), m_fields.back().data() + m_fields.back().size()};
}

double Argument::number() const
{
    return leadingNumber(m_text);
}

bool Argument::isOn() const
{
    return containsNoCase(m_text, "ON") || number() == 1;
}

} // namespace orvandel
