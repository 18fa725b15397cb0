#pragma once

#include "plugins/calcplot/Calculator.h"
#include "plugins/calcplot/UpdateSettings.h"
#include "plugins/kit/PropertyControl.h"

namespace orvandel {

/// The calculate-and-plot control, without its face. Its properties define the calculator's formulas and
/// plots, whether they come from the device, from a file or from the editors on the face.
class Zembrit_obj final : public PropertyControl {
public:
    static constexpr std::string_view helpPage = "zem-brit.htm";

    explicit Zembrit_obj(const PluginSite& site);

    std::unique_ptr<QWidget> createFace() override;
    /// All that there is to keep is in the property rows, so the creation line has no fields of the
    /// control's.
    void init(int, std::string_view) override {}
    std::string getInitString() override { return {}; }
    bool SetControlProp(std::string_view propName, std::string_view value) override;
    void setString(std::string_view text) override;
    int defaultHeight() override { return 90; }
    int defaultWidth() override { return 20; }
    std::string EditSpecial(std::string_view propName) override;

    void clearAllConfig();

    Calculator calculator;
    UpdateSettings updateSettings;

    /// Notified after every SetControlProp().
    Signal<> propertySet;
    /// A formula or plot has been defined anew.
    Signal<> defined;
    Signal<> cleared;

private:
    std::string valueOfOtherName(std::string_view name) override;

    bool applyProperty(std::string_view propName, std::string_view value);
    void defineFormula(std::size_t index, std::string_view definition, ControlPropDef* property);
    void definePlot(std::size_t index, std::string_view definition, ControlPropDef* property);
    bool setByName(std::string_view name, std::string_view value);
    void describeDefinitions(std::size_t plots);
    void runPass();
};

} // namespace orvandel
