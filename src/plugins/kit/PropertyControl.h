#pragma once

#include "plugins/PluginInterface.h"

#include <vector>

namespace orvandel {

/// A row of a control's property table.
struct ControlPropDef {
    std::string propName;
    std::string value;
    PropertyEditor type = PropertyEditor::None;
    std::string propList;
    std::string tipString;
    bool initProp = false;
    bool saveToReg = false;
};

/// The base of a control that keeps its properties in a table. It answers all that the table can answer.
class PropertyControl : public PluginControl {
public:
    std::string getControlTip() override { return m_controlTip; }
    void setControlTip(std::string_view tip) override { m_controlTip = tip; }
    std::string GetControlProp(std::string_view propName) override;
    std::string GetControlPropByNum(int propNum) override { return row(propNum).value; }
    std::string GetControlPropTip(std::string_view propName) override;
    std::string GetControlPropName(int propNum) override { return row(propNum).propName; }
    int GetControlPropNumber() override { return int(m_controlProps.size()) - 1; }
    bool GetControlPropInit(int propNum) override { return row(propNum).initProp; }
    bool GetControlSaveReg(int propNum) override { return row(propNum).saveToReg; }
    std::string GetSetString() override { return "Update .Set = value"; }
    PropertyEditor GetType(std::string_view propName) override;
    std::string GetPropList(std::string_view propName) override;
    std::string GetSaveData() override { return "Data Saved"; }

    const PluginSite& site() const { return m_site; }
    /// Opens a page of the "Controls" folder.
    void openHelp(std::string_view page) const;

protected:
    PropertyControl(const PluginSite& site, std::string controlTip, std::vector<ControlPropDef> controlProps);

    /// What GetControlProp() answers for a name that no row has.
    virtual std::string valueOfOtherName(std::string_view name) = 0;

    ControlPropDef& row(int propNum);
    ControlPropDef* findRow(std::string_view propName);

private:
    PluginSite m_site;
    std::string m_controlTip;
    std::vector<ControlPropDef> m_controlProps;
};

/// Runs a step, a callback perhaps, after whose failure the control goes on. Says whether it succeeded.
template <class Step>
bool survives(Step&& step)
{
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace orvandel
