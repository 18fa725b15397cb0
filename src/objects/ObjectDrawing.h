#pragma once

#include "objects/ObjectInstruction.h"

#include <string>

namespace orvandel {

class Background;
class ObjectTable;
class Plot;
struct Target;

/// The DRAW verb: one line of the drawing language, drawn into objects or onto the panel.
class ObjectDrawing {
public:
    ObjectDrawing(const ObjectTable& table, Background& oBack, Plot& plot);

    void draw(const ObjectInstruction& instruction);
    /// The drawing text is being carried out, and may itself hold an object instruction.
    bool isDrawing() const { return m_drawing; }

    /// The last DRAW with its coordinates resolved: the form in which the plot keeps it.
    std::string oBackDraw;

private:
    void drawInto(const Target& target, std::string_view name, char prefix, std::string_view text);

    const ObjectTable& m_table;
    Background& m_oBack;
    Plot& m_plot;
    bool m_drawing = false;
};

} // namespace orvandel
