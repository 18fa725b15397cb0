#pragma once

#include "objects/kinds/CanvasObject.h"

namespace orvandel {

class InputBuffer;
class ObjectCode;
class Plot;
class Reports;

/// A small plot of its own. Data reaches it only by being drawn into it; setting its value draws a sample.
class PlotAreaObject final : public CanvasObject {
public:
    struct Needs {
        ObjectCode& code;
        const PanelMetrics& metrics;
        const Ranges& ranges;
        Plot& plot;
        InputBuffer& rawdatain;
        Reports& reports;
    };

    PlotAreaObject(std::string_view name, const Needs& needs);

    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;
    void clear(const Fields&) override { m_picture.clear(); }
    void placed() override;

    bool takesReplays() const override { return refreshes(); }
    QImage Image() override { return m_picture.image(); }

    /// The GRID verb: takes the fields that are not blank, and draws the grid whatever the flags say.
    void grid(const Fields& fields);
    /// Clears the picture, and draws the grid if it is to be shown.
    void restart();
    bool refreshes() const;

    void click();
    /// Takes the ranges of the rectangle between two points of the picture's scale.
    void zoom(QPointF corner, QPointF opposite);

    /// The time range and the value range; each end may be `automatic`.
    double X1 = automatic;
    double X2 = automatic;
    double Y1 = automatic;
    double Y2 = automatic;
    std::string channel = "0";
    /// "Show Grid" and "Refreshes", as they were written: each is on when its number is 1.
    std::string showGridFlag = "1";
    std::string refreshesFlag = "1";
    std::string XLabel;
    std::string YLabel;

private:
    Numbers numbers() const override { return {X1, Y1, X2, Y2}; }
    std::optional<std::string> suffixValue(std::string_view suffix) const override;

    /// In the order of the fields.
    std::array<double*, 4> rangeEnds() { return {&Y1, &Y2, &X1, &X2}; }
    void takeTexts(const Fields& fields, std::size_t first);
    void drawGrid();

    const Needs m_needs;
};

} // namespace orvandel
