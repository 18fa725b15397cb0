#include "plot/PointerReadout.h"

#include "core/Device.h"
#include "core/KeywordTable.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "plot/Coordinates.h"
#include "plot/Pages.h"

namespace orvandel {

namespace {

/// A point of a picture in each of the frames. A frame without width or height fails.
struct Position {
    Coordinates& coordinates;
    Target target;
    QPointF point;

    double height() const { return target.axes.mirrored(point.y()); }

    double XR() const { return checked(point.x()); }
    double YR() const { return checked(target.axes.valueAt(height())); }
    double XA() const { return measure(point.x(), coordinates.absoluteX(target)); }
    double YA() const { return measure(height(), coordinates.absoluteY(target)); }
    double XF() const { return checked(XA() - leadingNumber(coordinates.frame.refX)); }
    double YF() const { return checked(YA() - leadingNumber(coordinates.frame.refY)); }

    double XP() const
    {
        return percent(point.x(), coordinates.AconvertX(coordinates.frame.refX, target),
                       coordinates.AconvertX(coordinates.frame.refX2, target));
    }

    // Heights, not converted values: those are divided by the multiplier, which the point's height is not.
    double YP() const
    {
        return percent(height(), coordinates.height(coordinates.frame.refY, target),
                       coordinates.height(coordinates.frame.refY2, target));
    }

    static double measure(double place, Coordinates::Ruler ruler)
    {
        return divide(place - ruler.origin, ruler.unit);
    }
    static double percent(double place, double start, double end)
    {
        return divide(100 * (place - start), end - start);
    }
};

struct Quantity {
    std::string_view name;
    double (Position::*of)() const;
    Setting<std::string> PointerReadout::*box;
};

constexpr Quantity quantities[] = {
    {"XR", &Position::XR, &PointerReadout::txtXR}, {"YR", &Position::YR, &PointerReadout::txtYR},
    {"XA", &Position::XA, &PointerReadout::txtXA}, {"YA", &Position::YA, &PointerReadout::txtYA},
    {"XF", &Position::XF, &PointerReadout::txtXO}, {"YF", &Position::YF, &PointerReadout::txtYO},
    {"XP", &Position::XP, &PointerReadout::txtXP}, {"YP", &Position::YP, &PointerReadout::txtYP},
};

void write(Setting<std::string>& box, auto text)
{
    try {
        box = text();
    } catch (const Error&) {
        // The box keeps its text: a report for every move of the mouse would help nobody.
    }
}

} // namespace

PointerReadout::PointerReadout(const Ranges& ranges, Pages& pages, Coordinates& coordinates)
    : m_ranges(ranges)
    , m_pages(pages)
    , m_coordinates(coordinates)
{
}

void PointerReadout::addValues(ValueTable& table)
{
    for (const Quantity& quantity : quantities) {
        table.add(quantity.name, [this, of = quantity.of] {
            return Value((Position{m_coordinates, m_pages.target(), {mouseX, mouseY}}.*of)());
        });
    }
    table.add("COOR", [&frame = m_coordinates.frame] {
        return Value(concat(frame.refX, ',', frame.refY, ',', frame.refX2, ',', frame.refY2));
    });
}

void PointerReadout::addInstructions(InstructionTable& table, Device& device)
{
    const auto answering = [this, &device](auto absolute, auto relative) {
        return [=, this, &device](Argument a) {
            const Position mouse{m_coordinates, m_pages.target(), {mouseX, mouseY}};
            device.sendata(numberText((mouse.*(containsNoCase(a.text(), "R") ? relative : absolute))()));
        };
    };
    table.add("GETX", answering(&Position::XA, &Position::XR));
    table.add("GETY", answering(&Position::YA, &Position::YR));
}

void PointerReadout::show(const Target& target, QPointF point)
{
    const Position mouse{m_coordinates, target, point};
    for (const Quantity& quantity : quantities)
        write(this->*quantity.box, [&] { return numberText((mouse.*quantity.of)()); });
    write(txtPlotVal, [&] { return formatNumber(mouse.YR(), *m_ranges.analogMask); });
    write(txtPlotTime, [&] {
        return m_coordinates.timeFormat().CRealT(
            divide(point.x(), m_ranges.mnuRealTime ? 1 : *m_ranges.timeDivisor));
    });
    position = concat(*txtPlotTime, ", ", *txtPlotVal);
}

void PointerReadout::record(QPointF point)
{
    mouseX = point.x();
    mouseY = point.y();
}

void PointerReadout::moveOverPage(QPointF point)
{
    record(point);
    show(m_pages.target(), point);
}

} // namespace orvandel
