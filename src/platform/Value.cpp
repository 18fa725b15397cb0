#include "platform/Value.h"

#include "platform/Number.h"

namespace orvandel {

bool Value::isEmpty() const
{
    return !holdsNumber() && std::get<std::string>(m_content).empty();
}

bool Value::isNumeric() const
{
    return holdsNumber() || orvandel::isNumeric(std::get<std::string>(m_content));
}

double Value::number() const
{
    return holdsNumber() ? std::get<double>(m_content) : leadingNumber(std::get<std::string>(m_content));
}

std::string Value::text() const
{
    return holdsNumber() ? numberText(std::get<double>(m_content)) : std::get<std::string>(m_content);
}

} // namespace orvandel
