#include "objects/ObjectDrawing.h"

#include "objects/Background.h"
#include "objects/ObjectTable.h"
#include "objects/kinds/CanvasObject.h"
#include "platform/Error.h"
#include "plot/Plot.h"

#include <QScopedValueRollback>

namespace orvandel {

ObjectDrawing::ObjectDrawing(const ObjectTable& table, Background& oBack, Plot& plot)
    : m_table(table)
    , m_oBack(oBack)
    , m_plot(plot)
{
}

void ObjectDrawing::draw(const ObjectInstruction& instruction)
{
    if (m_drawing)
        throw Error("A drawing cannot hold another");
    const QScopedValueRollback drawing(m_drawing, true);
    const auto text = trim(contains(instruction.text, '=') ? instruction.value : instruction.text);

    if (equalsNoCase(instruction.target, "oBack")) {
        m_plot.oBackDrawn = true;
        m_oBack.frame = {0, 0, 100, 100};
        drawInto({m_oBack.picture(), Axes(0, 100, 0, 100)}, "oBack", '~', text);
        return;
    }
    for (const auto& object : m_table.named(instruction.target)) {
        auto* canvas = dynamic_cast<CanvasObject*>(object.get());
        if (!canvas)
            throw Error("The object has no picture");
        if (m_plot.isReplaying() && !canvas->takesReplays())
            continue;
        drawInto(canvas->drawingTarget(), object->Name(), '^', text);
    }
}

void ObjectDrawing::drawInto(const Target& target, std::string_view name, char prefix, std::string_view text)
{
    const std::string stored = m_plot.DrawData(concat(prefix, text), target);
    oBackDraw = concat(name, ".DRAW=", from(stored, 1));
}

} // namespace orvandel
