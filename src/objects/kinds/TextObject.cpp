#include "objects/kinds/TextObject.h"

namespace orvandel {

void TextObject::create(const Fields& fields)
{
    TypePlotObj::create(fields);
    setValue(orElse(fields[4], Name()));
    if (!fields[5].empty())
        setBackColor(QBColor(fields.number(5)));
    takeColour(ForeColor, fields[6]);
    if (!fields[7].empty())
        font.setDesignSize(fields.number(7));
}

void TextObject::set(ValueSetting& setting)
{
    const Fields& fields = setting.fields;
    if (!setting.first.empty())
        setValue(setting.first);
    if (!fields[1].empty())
        setBackColor(QBColor(fields.number(1)));
    takeColour(ForeColor, fields[2]);
    if (!fields[3].empty())
        font.showInPoints(fields.number(3));
}

void TextObject::setValue(std::string_view value)
{
    Value = value;
    setText(withLineBreaks(Value));
}

} // namespace orvandel
