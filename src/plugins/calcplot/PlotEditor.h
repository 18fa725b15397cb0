#pragma once

#include "plugins/calcplot/FaceEditor.h"
#include "plugins/calcplot/PlotConfig.h"

class QCheckBox;

namespace orvandel {

/// The lower part of the face: one plot, with the boxes and captions that its style needs.
class PlotEditor final : public FaceEditor {
public:
    PlotEditor(ScaledFace& face, Zembrit_obj& control);

    /// Loads the selected plot, discarding what was typed.
    void cboPlotChannel_Click();
    void listNames();

private:
    class Swatch;
    struct Field {
        QLabel* caption;
        PickList* box;
        std::string TypePlotConfig::*member;
    };

    void addGeometry();
    void addColour();
    /// The plot that the selector's text names, if it names one.
    std::optional<std::size_t> selection() const;
    Entries targets() const;

    void cboPlotType_Click();
    void txtPlotName_Click();
    void picColor_Click();
    void cmdImage_Click();
    void cmdPlotSet_Click();

    PickList* m_cboPlotChannel;
    PickList* m_txtPlotName;
    PickList* m_cboPlotType;
    PickList* m_cboPlotWidth;
    Swatch* m_picColor;
    PickList* m_cboColor;
    QPushButton* m_cmdImage;
    QLabel* m_lblPlotMode;
    PickList* m_cboPlotMode;
    QCheckBox* m_chkPlot;

    /// X1, Y1, X2, Y2 and Width, whose captions follow the style.
    std::vector<Field> m_geometry;
    std::vector<std::pair<PickList*, std::string TypePlotConfig::*>> m_fields;
};

} // namespace orvandel
