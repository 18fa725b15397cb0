#pragma once

#include "platform/Signal.h"
#include "platform/Value.h"
#include "plugins/calcplot/Formula.h"
#include "plugins/calcplot/PlotConfig.h"

#include <array>
#include <optional>
#include <vector>

namespace orvandel {

class PluginHost;

/// The formulas and plots of one control, and the pass that works through them.
class Calculator {
public:
    /// Each table has one record more, which can be set and named by its number but takes no part in a pass.
    static constexpr std::size_t formulaCount = 50;
    static constexpr std::size_t plotCount = 25;

    explicit Calculator(PluginHost& host);

    /// Evaluates the formulas in order. One that fails is reported and stores nothing.
    void calcFunctions();
    /// Queues the enabled plots so that they are drawn in order.
    void runPlots();
    /// Queues one plot, enabled or not.
    void drawPlot(std::size_t index);

    Value getOperandValue(std::string_view token) const;
    /// The index for "FUNC7" or "PLOT7", a name or a bare number; fails for anything else.
    std::size_t getFuncNum(std::string_view reference) const;
    std::size_t getPlotNum(std::string_view reference) const;
    /// The first of that name, in any case.
    std::optional<std::size_t> formulaNamed(std::string_view name) const;
    std::optional<std::size_t> plotNamed(std::string_view name) const;

    /// Makes the comma-separated fields the PASSED operands.
    void pass(std::string_view fields);
    void resetValues();
    /// Values, and the fields that a fresh formula or plot does not show, stay as they are.
    void clearDefinitions();

    /// What the latest pass did with the selected formula and plot, and its failures.
    const std::string& trace() const { return m_trace; }
    std::string formulaListing() const;
    std::string plotListing() const;

    std::array<TypeCalcFormula, formulaCount + 1> calcFormulas;
    std::array<TypePlotConfig, plotCount + 1> plotConfigs;
    /// What the editors show.
    std::size_t selectedFormula = 0;
    std::optional<std::size_t> selectedPlot = 0;

    Signal<> traceChanged;

private:
    void calculate(TypeCalcFormula& formula, bool traced);
    void decide(TypeCalcFormula& formula, bool traced);
    void act(const TypeCalcFormula& formula);
    Value namedValue(std::string_view token) const;

    PluginHost& m_host;
    std::array<Value, 11> m_ainValues;
    std::vector<std::string> m_passedValues;
    std::string m_trace;
};

} // namespace orvandel
