#pragma once

#include "platform/ToolWindow.h"

namespace orvandel {

class Background;
class Device;
class InstructionTable;
class Plot;
struct DataBoxes;
struct PlotOptions;
struct Ranges;
struct Statistics;

/// The statistics of the first analog value, the ten data boxes, and the mouse position in every frame.
class frmValues final : public ToolWindow {
public:
    struct Needs {
        SettingsStore& store;
        Statistics& statistics;
        const Ranges& ranges;
        PlotOptions& plotOptions;
        DataBoxes& dataBoxes;
        Device& device;
        Plot& plot;
        Background& oBack;
    };

    frmValues(QWidget* parent, const Needs& needs);

    /// "SETD", "LBLD" and "GETD".
    void addInstructions(InstructionTable& table);

private:
    QWidget* makeStatisticsPage() const;
    QWidget* makeDataPage() const;
    QWidget* makePointerPage() const;

    const Needs m_needs;
};

} // namespace orvandel
