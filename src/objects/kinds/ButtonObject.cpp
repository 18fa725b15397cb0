#include "objects/kinds/ButtonObject.h"

#include "core/Reports.h"
#include "objects/ObjectCode.h"
#include "platform/Number.h"

namespace orvandel {

ButtonObject::ButtonObject(std::string_view name, ObjectCode& code, Reports& reports)
    : TypePlotObj(ObjectKind::Button, name)
    , m_code(code)
    , m_reports(reports)
{
    font.setDesignSize(8.25);
}

void ButtonObject::create(const Fields& fields)
{
    // A button is always made: a step that fails is logged, and leaves its default.
    const auto step = [&](auto change) { m_reports.trap(plotObjPlace, change); };
    resize(traitsOf(kind()).defaultWidth, traitsOf(kind()).defaultHeight);
    step([&] { Left = toSingle(fields.number(0)); });
    step([&] { Top = toSingle(100 - fields.number(1)); });
    if (!isBlank(fields[2]))
        step([&] { resize(toNumber(fields[2]), Height); });
    if (!isBlank(fields[3]))
        step([&] { resize(Width, toNumber(fields[3])); });
    Caption = isBlank(fields[4]) ? Name() : fields[4];
    if (!fields[5].empty())
        step([&] { font.setDesignSize(fields.number(5)); });
}

void ButtonObject::set(ValueSetting& setting)
{
    Caption = Value = setting.first;
}

void ButtonObject::clear(const Fields& fields)
{
    Caption = fields[0];
}

void ButtonObject::click()
{
    m_code.run(*this, clickRule);
}

} // namespace orvandel
