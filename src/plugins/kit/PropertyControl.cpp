#include "plugins/kit/PropertyControl.h"

#include "platform/HelpPage.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvandel {

PropertyControl::PropertyControl(const PluginSite& site, std::string controlTip,
                                 std::vector<ControlPropDef> controlProps)
    : m_site(site)
    , m_controlTip(std::move(controlTip))
    , m_controlProps(std::move(controlProps))
{
}

std::string PropertyControl::GetControlProp(std::string_view propName)
{
    constexpr std::string_view defaultProp = "Value";
    const auto name = propName == "DEFAULT" ? defaultProp : propName;
    const ControlPropDef* found = findRow(name);
    return found ? found->value : valueOfOtherName(name);
}

std::string PropertyControl::GetControlPropTip(std::string_view propName)
{
    const ControlPropDef* found = findRow(propName);
    return found ? found->tipString : "";
}

PropertyEditor PropertyControl::GetType(std::string_view propName)
{
    const ControlPropDef* found = findRow(propName);
    return found ? found->type : PropertyEditor::None;
}

std::string PropertyControl::GetPropList(std::string_view propName)
{
    const ControlPropDef* found = findRow(propName);
    return found ? found->propList : "";
}

void PropertyControl::openHelp(std::string_view page) const
{
    const auto path = resolvePath(concat(m_site.host.macValues("APATH"), "Controls/", page));
    openHelpPage(m_site.shell, m_site.prompts, path, "The control's help page");
}

ControlPropDef& PropertyControl::row(int propNum)
{
    return m_controlProps[toIndex(propNum, m_controlProps.size())];
}

ControlPropDef* PropertyControl::findRow(std::string_view propName)
{
    const auto found = std::ranges::find_if(
        m_controlProps, [&](const ControlPropDef& row) { return equalsNoCase(row.propName, propName); });
    return found == m_controlProps.end() ? nullptr : &*found;
}

} // namespace orvandel
