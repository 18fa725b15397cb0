#pragma once

#include "objects/PlotObjects.h"
#include "objects/hosting/PluginLoader.h"
#include "platform/Timer.h"

#include <QScopedValueRollback>

namespace orvandel {

/// A plot object that is a plug-in control. It is that control's host, so a callback always reaches the right
/// object, however the table has changed since.
class PluginObject final : public TypePlotObj, private PluginHost {
public:
    struct Property {
        std::string name;
        std::string value;
    };

    /// `typeWord` is the target of the creation line: "Zembrit_OBJ". Fails if the control cannot be made.
    PluginObject(std::string_view typeWord, std::string_view name, PlotObjects& objects,
                 const PlotObjects::Needs& needs);

    /// Calls an operation of the control: `call(&PluginControl::GetType, name)`. A failure is an Error.
    template <class Operation, class... Arguments>
    auto call(Operation operation, const Arguments&... arguments) const
    {
        const QScopedValueRollback inCall(m_calls, m_calls + 1);
        return acrossModules([&] { return std::invoke(operation, *m_control, arguments...); });
    }

    /// Null, after a report, if the control fails to make one.
    std::unique_ptr<QWidget> createFace();

    /// In upper case.
    const std::string& typeWord() const { return m_typeWord; }
    /// The names that the editor lists.
    std::vector<std::string> propertyNames() const;
    /// What is written into plot and macro files.
    std::vector<Property> initProperties() const;
    /// What is kept in the settings store.
    std::vector<Property> storedProperties() const;

    std::string pType() const override { return "POCX:" + m_typeWord; }
    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;
    void setTip(std::string_view tip) override;
    bool setProperty(std::string_view name, std::string_view value) override;
    void setUpdate(std::string_view verb, std::string_view text) override;
    bool takesFocus() const override { return true; }
    bool hasFont() const override { return false; }
    std::optional<std::string> lookUp(std::string_view request) const override;

private:
    /// The numbers of the rows that have a name and, if `flag` is given, that flag.
    std::vector<int> rowsWith(bool (PluginControl::*flag)(int) = nullptr) const;

    std::string macValues(std::string_view name) override;
    void QueueFront(std::string_view text) override;
    void LogError(std::string_view text) override;
    int getControlNum() override;
    ObjectInfo getControls(int num) override;
    void Load_Obj_Edit() override;
    void runControlCode() override;

    bool admitsOwnLines();

    std::string m_typeWord;
    PlotObjects& m_objects;
    const PlotObjects::Needs& m_needs;
    mutable bool m_answering = false;
    bool m_asking = false;
    /// Calls into the control that have not yet returned. Outside them it acts on its own, from its timers.
    mutable int m_calls = 0;
    /// Runs until the event in hand has been handled, so that all that one tick of the control queues is
    /// taken or refused together.
    Timer m_tick;
    bool m_tickAdmitted = false;
    std::unique_ptr<PluginControl> m_control;
};

} // namespace orvandel
