#pragma once

#include "platform/Setting.h"

#include <QPointF>

#include <optional>
#include <string>

namespace orvandel {

class Coordinates;
class Device;
class InstructionTable;
class Pages;
class ValueTable;
struct Ranges;
struct Target;

/// Where the mouse is over the plot or a plot-area object, in the four coordinate frames.
class PointerReadout {
public:
    PointerReadout(const Ranges& ranges, Pages& pages, Coordinates& coordinates);

    void addValues(ValueTable& table);
    void addInstructions(InstructionTable& table, Device& device);

    /// Writes the `txt` boxes and `position` for a point in the target's scale. A box whose formula fails
    /// keeps its text.
    void show(const Target& target, QPointF point);
    /// Sets `mouseX` and `mouseY`.
    void record(QPointF point);
    /// The mouse has moved over a page: does both.
    void moveOverPage(QPointF point);

    /// In the scale of the picture that the mouse was over.
    double mouseX = 255;
    double mouseY = 255;

    /// For the status bar: the time and the value.
    Setting<std::string> position;
    Setting<std::string> txtPlotTime;
    Setting<std::string> txtPlotVal;
    Setting<std::string> txtXR;
    Setting<std::string> txtYR;
    Setting<std::string> txtXA;
    Setting<std::string> txtYA;
    Setting<std::string> txtXO;
    Setting<std::string> txtYO;
    Setting<std::string> txtXP;
    Setting<std::string> txtYP;

private:
    const Ranges& m_ranges;
    Pages& m_pages;
    Coordinates& m_coordinates;
};

} // namespace orvandel
