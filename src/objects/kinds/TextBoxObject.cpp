#include "objects/kinds/TextBoxObject.h"

#include "objects/ObjectCode.h"

namespace orvandel {

TextBoxObject::TextBoxObject(std::string_view name, ObjectCode& code, bool& textObjDirty)
    : TextObject(ObjectKind::Text, name)
    , m_code(code)
    , m_textObjDirty(textObjDirty)
{
    BackColor = paletteColours[15];
}

void TextBoxObject::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_textObjDirty = true;
}

void TextBoxObject::enter()
{
    font.FontBold = true;
    refresh();
}

void TextBoxObject::type(std::string_view text)
{
    setText(text);
    enter();
}

void TextBoxObject::leave()
{
    font.FontBold = false;
    refresh();
    if (!isInTable() || !std::exchange(m_textObjDirty, false))
        return;
    Value = m_text;
    m_code.run(*this, clickRule);
}

} // namespace orvandel
