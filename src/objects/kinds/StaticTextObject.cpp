#include "objects/kinds/StaticTextObject.h"

namespace orvandel {

StaticTextObject::StaticTextObject(std::string_view name)
    : TextObject(ObjectKind::StaticText, name)
{
    BackColor = paletteColours[15];
}

void StaticTextObject::append(std::string_view text)
{
    constexpr std::size_t longest = 32000;
    constexpr std::size_t kept = 30000;

    m_text += text;
    if (m_text.size() > longest)
        m_text.erase(0, m_text.size() - kept);
    ++m_appends;
    storeText();
}

void StaticTextObject::storeText()
{
    Value = withLineMarkers(m_text);
}

} // namespace orvandel
