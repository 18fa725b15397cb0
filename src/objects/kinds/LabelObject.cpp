#include "objects/kinds/LabelObject.h"

#include "objects/ObjectCode.h"

namespace orvandel {

LabelObject::LabelObject(std::string_view name, ObjectCode& code)
    : TextObject(ObjectKind::Label, name)
    , m_code(code)
{
}

void LabelObject::create(const Fields& fields)
{
    TextObject::create(fields);
    alignByHeight();
    BorderStyle = trim(fields[8]) == "1";
}

void LabelObject::set(ValueSetting& setting)
{
    TextObject::set(setting);
    setting.first = withLineBreaks(setting.first);
}

void LabelObject::setBackColor(Colour colour)
{
    BackColor = colour;
    replaceGreyByButtonFace();
}

void LabelObject::click()
{
    m_code.run(*this, clickRule);
}

} // namespace orvandel
