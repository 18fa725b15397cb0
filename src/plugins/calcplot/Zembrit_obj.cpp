#include "plugins/calcplot/Zembrit_obj.h"

#include "platform/Number.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "plugins/calcplot/CalcFace.h"
#include "plugins/kit/ColourText.h"

namespace orvandel {

namespace {

constexpr int firstPlotRow = Calculator::formulaCount;
constexpr int updateRow = 77;
constexpr int lastRow = 90;

std::vector<ControlPropDef> calculatorProperties()
{
    using enum PropertyEditor;
    std::vector<ControlPropDef> rows;
    for (std::size_t i = 0; i < Calculator::formulaCount; ++i)
        rows.push_back({"FUNC" + std::to_string(i), "", Text, "",
                        "Function configuration - Editing recommended using the control", true, true});
    for (std::size_t i = 0; i <= Calculator::plotCount; ++i)
        rows.push_back({"PLOT" + std::to_string(i), "", Text, "",
                        "Plotting Configuration - Editing recommended using the control", true, true});
    rows.push_back({"Reset", "", None, "", "Resets all functions to reset values"});
    rows.push_back({"Update", "", Text, "", "Sets update configuration of control", true, true});
    rows.emplace_back();
    rows.push_back(
        {"ClearAll", "0", None, "",
         "Clears all functions and properties. May be perfromed using button on control or through "
         "code."});
    rows.resize(lastRow + 1);
    return rows;
}

/// Whether `text`, read into a new control, gives `record` again. One that leaves out fields which an earlier
/// text set does not, and must not be what is saved.
template <class Record>
bool restores(std::string_view text, std::size_t index, const Record& record)
{
    Record fresh = Record::initial(index);
    fresh.read(text);
    return fresh.definition() == record.definition();
}

} // namespace

Zembrit_obj::Zembrit_obj(const PluginSite& site)
    : PropertyControl(site, "Calculation and Plot Control", calculatorProperties())
    , calculator(site.host)
    , updateSettings(site.clock, [this] { survives([this] { runPass(); }); })
{
    describeDefinitions(calculator.plotConfigs.size());
    const auto saveUpdateConfig = [this] { row(updateRow).value = updateSettings.text(); };
    updateSettings.changed.connect(saveUpdateConfig);
    saveUpdateConfig();
}

std::unique_ptr<QWidget> Zembrit_obj::createFace()
{
    return std::make_unique<CalcFace>(*this);
}

bool Zembrit_obj::SetControlProp(std::string_view propName, std::string_view value)
{
    bool taken = equalsNoCase(propName, "LOAD");
    if (!taken)
        survives([&] { taken = applyProperty(propName, value); });
    propertySet.notify();
    return taken;
}

bool Zembrit_obj::applyProperty(std::string_view propName, std::string_view value)
{
    ControlPropDef* property = findRow(propName);
    if (property && !value.empty())
        property->value = value;
    const std::string_view name = property ? property->propName : propName;
    const auto number = [&](const auto& table) {
        return toIndex(leadingNumber(from(name, 4)), table.size());
    };

    if (name.starts_with("FUNC")) {
        defineFormula(number(calculator.calcFormulas), value, property);
        return property;
    }
    if (name.starts_with("PLOT")) {
        definePlot(number(calculator.plotConfigs), value, property);
        return property || !value.empty();
    }
    if (name == "Update") {
        updateSettings.read(value);
        return true;
    }
    if (name == "Reset")
        calculator.resetValues();
    if (name == "ClearAll")
        clearAllConfig();
    return setByName(propName, value) || property;
}

void Zembrit_obj::defineFormula(std::size_t index, std::string_view definition, ControlPropDef* property)
{
    TypeCalcFormula& formula = calculator.calcFormulas[index];
    formula.read(definition);
    if (property && !restores(property->value, index, formula))
        property->value = formula.definition();
    defined.notify();
}

void Zembrit_obj::definePlot(std::size_t index, std::string_view definition, ControlPropDef* property)
{
    if (definition.empty()) {
        survives([&] { calculator.drawPlot(index); });
        return;
    }
    constexpr std::size_t allFields = 12;
    TypePlotConfig& plot = calculator.plotConfigs[index];
    plot.read(definition);
    if (!property || split(definition, "|").size() < allFields || !restores(definition, index, plot))
        row(firstPlotRow + int(index)).value = plot.definition();
    defined.notify();
}

bool Zembrit_obj::setByName(std::string_view name, std::string_view value)
{
    const auto formula = calculator.formulaNamed(name);
    if (formula)
        calculator.calcFormulas[*formula].value = before(value, '|');
    const auto plot = calculator.plotNamed(name);
    if (plot) {
        calculator.pass(value);
        survives([&] { calculator.drawPlot(*plot); });
    }
    return formula || plot;
}

void Zembrit_obj::setString(std::string_view text)
{
    calculator.pass(text);
    if (updateSettings.chkArriving == UpdateSettings::On)
        runPass();
}

void Zembrit_obj::runPass()
{
    calculator.calcFunctions();
    calculator.runPlots();
    // Queued last, the reset runs first.
    if (updateSettings.chkReset == UpdateSettings::On)
        site().host.QueueFront("!RSET");
}

std::string Zembrit_obj::EditSpecial(std::string_view propName)
{
    if (propName == "Color") {
        const auto chosen = site().prompts.chooseColour(0);
        return chosen ? "&h" + colourDigits(*chosen) : "";
    }
    if (propName == "Help")
        openHelp(helpPage);
    return {};
}

void Zembrit_obj::clearAllConfig()
{
    calculator.clearDefinitions();
    describeDefinitions(Calculator::plotCount);
    defined.notify();
    cleared.notify();
}

std::string Zembrit_obj::valueOfOtherName(std::string_view name)
{
    return calculator.getOperandValue(name).text();
}

/// Writes the rows of all formulas and of the first `plots` plots.
void Zembrit_obj::describeDefinitions(std::size_t plots)
{
    for (std::size_t i = 0; i < Calculator::formulaCount; ++i)
        row(int(i)).value = calculator.calcFormulas[i].definition();
    for (std::size_t i = 0; i < plots; ++i)
        row(firstPlotRow + int(i)).value = calculator.plotConfigs[i].definition();
}

} // namespace orvandel
