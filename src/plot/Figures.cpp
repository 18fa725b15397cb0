#include "plot/Figures.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "plot/Coordinates.h"
#include "plot/Grid.h"
#include "plot/MediaPictures.h"

#include <QPainter>

#include <charconv>

namespace orvandel {

namespace {

using Painting = Picture::Painting;

/// In pixels. QPainter cannot be trusted with coordinates much beyond it.
constexpr double farthest = 16000;
constexpr double largestText = 500;
constexpr std::size_t longestText = 2000;

constexpr QPainter::CompositionMode compositionOfMode[] = {
    QPainter::RasterOp_ClearDestination,        QPainter::RasterOp_NotSourceAndNotDestination,
    QPainter::RasterOp_NotSourceAndDestination, QPainter::RasterOp_NotSource,
    QPainter::RasterOp_SourceAndNotDestination, QPainter::RasterOp_NotDestination,
    QPainter::RasterOp_SourceXorDestination,    QPainter::RasterOp_NotSourceOrNotDestination,
    QPainter::RasterOp_SourceAndDestination,    QPainter::RasterOp_NotSourceXorDestination,
    QPainter::CompositionMode_Destination,      QPainter::RasterOp_NotSourceOrDestination,
    QPainter::CompositionMode_SourceOver,       QPainter::RasterOp_SourceOrNotDestination,
    QPainter::RasterOp_SourceOrDestination,     QPainter::RasterOp_SetDestination,
};

void nothing(QPainter&) {}

bool isWithinReach(const QRectF& box)
{
    const double edges[] = {box.left(), box.top(), box.right(), box.bottom()};
    return std::ranges::all_of(edges, [](double edge) { return std::abs(edge) <= farthest; });
}

/// Moves `end` along the line towards `other` until it is within reach, if the line ever is.
QPointF shortened(QPointF end, QPointF other)
{
    if (const double x = heldWithinReach(end).x(); x != end.x() && other.x() != end.x())
        end = {x, other.y() + (end.y() - other.y()) * ((x - other.x()) / (end.x() - other.x()))};
    if (const double y = heldWithinReach(end).y(); y != end.y() && other.y() != end.y())
        end = {other.x() + (end.x() - other.x()) * ((y - other.y()) / (end.y() - other.y())), y};
    return end;
}

std::string_view required(const FigureCall& call, std::size_t field)
{
    if (!findLeadingNumber(call.fields[field]))
        throw Error::invalidArgument();
    return call.fields[field];
}

double numberAt(const FigureCall& call, std::size_t field)
{
    return leadingNumber(required(call, field));
}

/// In pixels, as are all the lengths below.
QPointF pointAt(const FigureCall& call, std::size_t field)
{
    const QPointF point =
        call.coordinates.point(required(call, field), required(call, field + 1), call.target);
    const QPointF pixel = call.target.picture.toPixels(point);
    return {checked(pixel.x()), checked(pixel.y())};
}

double radiusAt(const FigureCall& call, std::size_t field)
{
    const Picture& picture = call.target.picture;
    const double radius = call.coordinates.AconvertR(required(call, field), call.target);
    if (radius < 0)
        throw Error::invalidArgument();
    return radius / picture.scale().width() * picture.size().width();
}

/// The pen, the fill and the drawing mode of a shape.
class Ink {
public:
    Ink(const FigureCall& call, std::size_t colourField, bool filled)
        : m_colour(toQColor(colourArgument(call.fields[colourField])))
        , m_ratio(call.target.picture.pixelRatio())
        , m_pixels(pixelWidth(call.drawLineWidth, m_ratio))
        , m_mode(call.target.picture.DrawMode)
        , m_filled(filled && !call.target.picture.transparent)
        , m_erases(m_mode == copyPen && m_colour == call.target.picture.background())
    {
    }

    QPointF sharp(QPointF point) const
    {
        return QPointF(snapped(point.x() * m_ratio, m_pixels), snapped(point.y() * m_ratio, m_pixels)) /
               m_ratio;
    }

    /// For level and upright lines between sharp() points, which need no smoothing.
    Painting square(Painting shape) const
    {
        return with(std::move(shape), m_pixels, Qt::SquareCap, Qt::MiterJoin);
    }

    Painting smooth(Painting shape) const
    {
        // Drawing a figure again in the background colour must take its smoothed edge away too.
        return with(std::move(shape), m_pixels + (m_erases ? 3 : 0), Qt::RoundCap, Qt::RoundJoin);
    }

private:
    Painting with(Painting shape, int pixels, Qt::PenCapStyle cap, Qt::PenJoinStyle join) const
    {
        return [=, *this](QPainter& painter) {
            // A raster operation has no half tones, and would undo itself where outline and fill overlap.
            const bool copies = m_mode == copyPen;
            painter.setRenderHint(QPainter::Antialiasing, copies);
            painter.setCompositionMode(compositionOfMode[m_mode - 1]);
            painter.setPen(copies || !m_filled ? QPen(m_colour, pixels / m_ratio, Qt::SolidLine, cap, join)
                                               : Qt::NoPen);
            painter.setBrush(m_filled ? QBrush(m_colour) : Qt::NoBrush);
            shape(painter);
        };
    }

    QColor m_colour;
    double m_ratio;
    int m_pixels;
    int m_mode;
    bool m_filled;
    bool m_erases;
};

Painting line(const FigureCall& call)
{
    const Ink ink(call, 4, false);
    const QPointF from = pointAt(call, 0);
    const QPointF to = pointAt(call, 2);
    const QLineF near(shortened(from, to), shortened(to, from));
    if (!isWithinReach({near.p1(), near.p2()}))
        return nothing;
    const QLineF sharp(ink.sharp(near.p1()), ink.sharp(near.p2()));
    if (sharp.dx() == 0 || sharp.dy() == 0)
        return ink.square([=](QPainter& painter) { painter.drawLine(sharp); });
    return ink.smooth([=](QPainter& painter) { painter.drawLine(near); });
}

template <bool filled>
Painting rectangle(const FigureCall& call)
{
    const Ink ink(call, 4, filled);
    const QRectF box(ink.sharp(heldWithinReach(pointAt(call, 0))),
                     ink.sharp(heldWithinReach(pointAt(call, 2))));
    return ink.square([=](QPainter& painter) { painter.drawRect(box.normalized()); });
}

/// `aspect` is the height over the width; the radius is the longer half-axis.
QRectF ellipseAt(const FigureCall& call, double aspect)
{
    const QPointF centre = pointAt(call, 0);
    const QPointF half = radiusAt(call, 2) * (aspect < 1 ? QPointF(1, aspect) : QPointF(1 / aspect, 1));
    return {centre - half, centre + half};
}

template <bool filled>
Painting circle(const FigureCall& call)
{
    const Ink ink(call, 3, filled);
    const QRectF box = ellipseAt(call, 1);
    return isWithinReach(box) ? ink.smooth([=](QPainter& painter) { painter.drawEllipse(box); }) : nothing;
}

enum class Sector { Arc, Pie, FilledPie };

template <Sector kind>
Painting sector(const FigureCall& call)
{
    const Ink ink(call, 5, kind == Sector::FilledPie);
    const QSizeF size = call.target.picture.size();
    const double meterAspect = 1.6 * size.height() / size.width();
    const QRectF box = ellipseAt(call, meterAspect);

    const double start = numberAt(call, 3);
    const double end = numberAt(call, 4);
    double sweep = std::fmod(checked(end - start), 360);
    if (sweep < 0 || (sweep == 0 && end != start))
        sweep += 360;
    if (!isWithinReach(box))
        return nothing;
    return ink.smooth(
        [box, first = qRound(16 * std::fmod(start, 360)), span = qRound(16 * sweep)](QPainter& painter) {
            if (kind == Sector::Arc)
                painter.drawArc(box, first, span);
            else
                painter.drawPie(box, first, span);
        });
}

Painting text(const FigureCall& call)
{
    const QPointF corner = pointAt(call, 0);
    const double points = numberAt(call, 2);
    const QColor colour = toQColor(colourArgument(call.fields[3]));
    if (points <= 0)
        throw Error::invalidArgument();
    if (!isWithinReach({corner, corner}))
        return nothing;
    return [=, words = toQString(call.fields.rest(4).substr(0, longestText))](QPainter& painter) {
        painter.setFont(plotFont(std::min(points, largestText)));
        painter.setPen(colour);
        painter.drawText(corner.toPoint() + QPoint(0, painter.fontMetrics().ascent()), words);
    };
}

Painting image(const FigureCall& call)
{
    const QRectF box = QRectF(pointAt(call, 0), pointAt(call, 2)).normalized();
    const QImage source = call.images.load(trim(call.fields.rest(4)));
    if (!isWithinReach(box))
        return nothing;
    return [=](QPainter& painter) { drawStretched(painter, box, source); };
}

constexpr Figure figures[] = {
    {"LINE", line, 2, "Error in Line instruction--"},
    {"RECT", rectangle<false>, 2, "Error in rectangle instruction--"},
    {"FREC", rectangle<true>, 2, "Error in filled rectangle instruction"},
    {"CIRC", circle<false>, 1, "Error in circle instruction--"},
    {"FCIR", circle<true>, 1, "Error in filled circle instruction--"},
    {"DARC", sector<Sector::Arc>, 1, "Error in arc instruction--"},
    {"DPIE", sector<Sector::Pie>, 1, "Error in pie instruction--"},
    {"FPIE", sector<Sector::FilledPie>, 1, "Error in filled pie instruction--"},
    {"TEXT", text, 1, "Error in text instruction--"},
    {"IMGP", image, 2, "Error in image instruction--"},
};

} // namespace

const Figure* findFigure(std::string_view keyword)
{
    const auto figure = std::ranges::find(figures, keyword, &Figure::keyword);
    return figure == std::end(figures) ? nullptr : figure;
}

QPointF heldWithinReach(QPointF point)
{
    const auto held = [](double place) { return std::fmin(std::fmax(place, -farthest), farthest); };
    return {held(point.x()), held(point.y())};
}

Colour colourArgument(std::string_view text)
{
    text = trim(text);
    if (text.size() <= 4)
        return QBColor(text.empty() ? 0 : toNumber(text));
    Colour colour = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), colour, 16);
    if (failure != std::errc() || end != text.data() + text.size())
        throw Error::invalidArgument();
    return colour & 0xFFFFFF;
}

} // namespace orvandel
