#include "objects/kinds/CheckObject.h"

#include "objects/ObjectCode.h"
#include "platform/Number.h"

namespace orvandel {

CheckObject::CheckObject(std::string_view name, ObjectCode& code)
    : TypePlotObj(ObjectKind::Check, name)
    , m_code(code)
{
}

void CheckObject::create(const Fields& fields)
{
    TypePlotObj::create(fields);
    Caption = isBlank(fields[4]) ? Name() : fields[4];
    setState(trim(fields[5]) == "1");
    takeColour(BackColor, fields[6]);
    replaceGreyByButtonFace();
    takeColour(ForeColor, fields[7]);
    if (!fields[8].empty())
        font.setDesignSize(fields.number(8));
}

void CheckObject::set(ValueSetting& setting)
{
    if (!isBlank(setting.first))
        setState(toNumber(setting.first));
    if (!isBlank(setting.fields[1]))
        Caption = setting.fields[1];
}

void CheckObject::setState(double state)
{
    const int before = std::exchange(m_state, int(toIndex(state, 3)));
    Value = std::to_string(m_state);
    if (m_state == before)
        return;
    refresh();
    m_code.run(*this);
}

} // namespace orvandel
