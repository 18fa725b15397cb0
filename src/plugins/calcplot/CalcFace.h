#pragma once

#include "platform/FrameUpdate.h"
#include "platform/Timer.h"
#include "plugins/calcplot/FormulaEditor.h"
#include "plugins/calcplot/PlotEditor.h"

class QPlainTextEdit;

namespace orvandel {

/// The face of the calculate-and-plot control. From the top: the formula editor, three views, the plot editor
/// and the update settings. It catches up with the properties one second after the last of a burst.
class CalcFace final : public ScaledFace {
public:
    explicit CalcFace(Zembrit_obj& control);
    ~CalcFace() override;

private:
    void addViews();
    void addUpdateSettings();
    void addButtons();
    void addSeparator(const QString& name, int top);
    void followControl();

    void showDefinitions();
    void refreshDisplay();
    void fillValueLists();
    void chooseDefaultButton(const QWidget* focus);
    void cmCLear_Click();

    double pointSizeFor(const QWidget& element) const override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Zembrit_obj& m_control;
    FormulaEditor m_formulaEditor;
    std::optional<PlotEditor> m_plotEditor;
    QPlainTextEdit* m_lblcalc;
    QPlainTextEdit* m_txtfuncList;
    QPlainTextEdit* m_txtPlotList;
    Timer m_Timer2;
    FrameUpdate m_traceUpdate;
    FrameUpdate m_definitionsUpdate;
};

} // namespace orvandel
