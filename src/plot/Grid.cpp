#include "plot/Grid.h"

#include "core/Options.h"
#include "core/Ranges.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "plot/Picture.h"
#include "plot/Stroke.h"

#include <QPainter>
#include <QPainterPath>

namespace orvandel {

namespace {

constexpr double smallestText = 6;
/// A low plot area shrinks its texts below the smallest size, as far as this, so that all of them fit.
constexpr double smallestFittedText = 4.5;
/// Pixels of the screen that the capitals and digits of the smallest text drawn are high, at any pixel ratio.
/// Below it "8.0" reads as "B.0"; a text that does not fit at it is left out.
constexpr double legibleCapHeight = 6;
constexpr double twipsPerPixel = 15;
constexpr double pixelsPerPoint = 96.0 / 72;
constexpr double narrowestDecadeWithMinorLines = 24;
/// Between the times and what lies above and below them.
constexpr double rowSpacing = 1;
/// From the top of the times' row to their baseline, in capital heights.
constexpr double timeRowHeight = 1.15;

/// A grid line: where it lies in pixels, and what it reads.
struct Tick {
    double position;
    QString text;
};

QString scaleText(std::string_view text)
{
    return toQString(text.substr(0, 200));
}

/// A size of text, and its measures.
struct Font {
    double points;
    QFontMetricsF metrics;
};

/// Works out where the lines and texts of a grid go. A text goes only where it is clear of the lines, of the
/// picture's outermost pixels, on which a plot area has its border, and of the texts placed before it.
class GridPlanner {
public:
    GridPlanner(QSizeF size, double pixelRatio, const QRectF& area, const Axes& axes, const GridStyle& style)
        : m_size(size)
        , m_pixelRatio(pixelRatio)
        , m_area(area)
        , m_axes(axes)
        , m_style(style)
        , m_gap(std::clamp(std::min(size.width() / 160, size.height() / 90), 2.0, 8.0))
        , m_smallest(
              std::max(std::clamp(largestTwoRows(), smallestFittedText, smallestText), smallestLegibleText()))
        , m_inside(QRectF(QPointF(), size).adjusted(1, 1, -1, -1))
    {
    }

    GridLayout take() &&
    {
        const auto rows = m_axes.isLogarithmic() ? decades() : equalRows();
        const auto columns = equalColumns();
        if (m_style.showLines)
            addLines(rows, columns);
        if (m_style.showScales) {
            addValues(rows);
            addTimeLabel(addTimes(columns));
            addUnits();
        }
        return std::move(m_layout);
    }

private:
    double yOf(double height) const
    {
        return std::lerp(m_area.bottom(), m_area.top(), (height - m_axes.lo()) / m_axes.valueSpan());
    }

    Tick row(double height) const
    {
        return {yOf(height), scaleText(formatNumber(m_axes.valueAt(height), m_style.analogMask))};
    }

    /// From the top down, as all rows are.
    std::vector<Tick> equalRows() const
    {
        std::vector<Tick> rows;
        for (int i = m_style.gridLinesY; i >= 0; --i)
            rows.push_back(row(m_axes.lo() + m_axes.valueSpan() * i / m_style.gridLinesY));
        return rows;
    }

    std::vector<Tick> decades() const
    {
        std::vector<Tick> rows{row(m_axes.hi())};
        for (double power = std::ceil(m_axes.hi()) - 1; power > m_axes.lo(); --power)
            rows.push_back(row(power));
        rows.push_back(row(m_axes.lo()));
        return rows;
    }

    std::vector<Tick> equalColumns() const
    {
        std::vector<Tick> columns;
        for (int i = 0; i <= m_style.gridLinesX; ++i) {
            const double time = m_axes.TMIN() + m_axes.timeSpan() * i / m_style.gridLinesX;
            columns.push_back(
                {m_area.left() + m_area.width() * i / m_style.gridLinesX, scaleText(timeText(time))});
        }
        return columns;
    }

    std::string timeText(double seconds) const
    {
        if (m_style.timeFormat.start)
            return m_style.timeFormat.clockTime(seconds).value_or(formatNumber(seconds, "0.00"));
        const double units = seconds / m_style.timeDivisor;
        std::string text = std::isfinite(units) ? formatNumber(units, "0.##") : "";
        if (text.ends_with('.'))
            text.pop_back();
        return text;
    }

    void addLines(const std::vector<Tick>& rows, const std::vector<Tick>& columns)
    {
        if (m_axes.isLogarithmic() && m_area.height() / m_axes.valueSpan() >= narrowestDecadeWithMinorLines)
            addMinorLines();
        for (const auto& [y, text] : rows)
            addLine({m_area.left(), y}, {m_area.right(), y}, m_style.widthGrid, m_style.colorGrid);
        for (const auto& [x, text] : columns)
            addLine({x, m_area.top()}, {x, m_area.bottom()}, m_style.widthGrid, m_style.colorGrid);
    }

    void addMinorLines()
    {
        for (double power = std::floor(m_axes.lo()); power < m_axes.hi(); ++power) {
            for (int multiple = 2; multiple <= 9; ++multiple) {
                const double y = yOf(power + std::log10(multiple));
                if (y > m_area.top() && y < m_area.bottom())
                    addLine({m_area.left(), y}, {m_area.right(), y}, 1, m_style.colorMGrid);
            }
        }
    }

    /// A level or upright line, as a block of whole pixels.
    void addLine(QPointF from, QPointF to, int width, Colour colour)
    {
        const int pixels = pixelWidth(width, m_pixelRatio);
        const auto edge = [&](QPointF end, double side) {
            return QPointF(snapped(end.x() * m_pixelRatio, pixels) + side * pixels / 2,
                           snapped(end.y() * m_pixelRatio, pixels) + side * pixels / 2) /
                   m_pixelRatio;
        };
        m_layout.lines.push_back({QRectF(edge(from, -1), edge(to, 1)), colour});
    }

    /// The largest size, in points, at which the times and the time label fit one above the other under the
    /// graduated area, where addTimes() and addTimeLabel() place them.
    double largestTwoRows() const
    {
        const QFontMetricsF hundredPixels(plotFont(100 / pixelsPerPoint));
        const double perPixel =
            ((timeRowHeight + 1) * hundredPixels.capHeight() + hundredPixels.descent()) / 100;
        const double room = m_size.height() - m_area.bottom() - m_gap - 2 * rowSpacing;
        return std::floor(room / perPixel) / pixelsPerPoint;
    }

    /// The least size, in points, whose capitals the screen draws legibleCapHeight pixels high.
    double smallestLegibleText() const
    {
        const double capHeightPerPixel = QFontMetricsF(plotFont(100 / pixelsPerPoint)).capHeight() / 100;
        return std::ceil(legibleCapHeight / capHeightPerPixel / m_pixelRatio) / pixelsPerPoint;
    }

    /// The font whose size is the picture's width over `divisor`, or less until `fits` says yes.
    Font chooseFont(double divisor, auto fits) const
    {
        double points = std::max(m_size.width() * twipsPerPixel * m_style.textScale / divisor, m_smallest);
        // Two lines share the bottom margin, and the other texts should not outgrow them.
        const double tallest = (m_size.height() - m_area.bottom() - m_gap) / 2.2 / pixelsPerPoint;
        points = std::max(std::min(points, tallest * 1250 / divisor), m_smallest);
        while (points > m_smallest && !fits(QFontMetricsF(plotFont(points))))
            points = std::max(points * 0.92, m_smallest);
        return {points, QFontMetricsF(plotFont(points))};
    }

    Font chooseFont(double divisor, const std::vector<Tick>& ticks, double room) const
    {
        return chooseFont(divisor, [&](const QFontMetricsF& metrics) {
            return std::ranges::all_of(
                ticks, [&](const Tick& t) { return metrics.horizontalAdvance(t.text) <= room; });
        });
    }

    /// The whole pixels, of the picture and of the screen, that the text's ink may touch, so that no pixel
    /// holds ink of two things. The screen draws the glyphs fitted to its pixels at one to one, and their
    /// bare outlines, which may be taller, when it scales them.
    QRectF inkBox(const Font& font, QPointF at, const QString& text) const
    {
        QPainterPath outline;
        outline.addText(at, plotFont(font.points), text);
        const QRectF bounds = outline.boundingRect();
        // A scaled screen draws the outline on its baseline rounded to a row of its own pixels.
        const double baseline = at.y() * m_pixelRatio;
        const QPointF lift(0, std::floor(baseline + 0.5) - baseline);
        const QRect screen =
            QRectF(bounds.topLeft() * m_pixelRatio + lift, bounds.size() * m_pixelRatio).toAlignedRect();
        const QRectF onScreen(QPointF(screen.topLeft()) / m_pixelRatio, QSizeF(screen.size()) / m_pixelRatio);
        return (font.metrics.tightBoundingRect(text).translated(at) | onScreen).toAlignedRect();
    }

    /// Where a text starts whose ink ends at `right`, or as near to it as the picture's left edge lets it.
    /// The ink of a scaled screen may reach past the advance, and a start rounded to the pixel may move it on
    /// by half a pixel: that much would touch the line beside a narrow gap.
    double rightAligned(const Font& font, double right, const QString& text) const
    {
        const double x = std::round(right - font.metrics.horizontalAdvance(text));
        // A start moved by whole pixels of the picture moves the screen's ink by whole pixels of its own, and
        // so its box by a pixel more or less: each shift is tried.
        for (double shift = std::ceil(inkBox(font, QPointF(x, 0), text).right() - right); shift > 0;
             --shift) {
            if (inkBox(font, QPointF(x - shift, 0), text).left() >= m_inside.left())
                return x - shift;
        }
        return x;
    }

    /// Says whether the text was clear to go there.
    bool place(const Font& font, double x, double baseline, const QString& text)
    {
        const QPointF at(std::round(std::max(x, 0.0)), std::round(baseline));
        const QRectF box = inkBox(font, at, text);
        const auto crosses = [&](const QRectF& taken) { return taken.intersects(box); };
        if (!m_inside.contains(box) ||
            std::ranges::any_of(m_layout.lines, crosses, &GridLayout::Line::block) ||
            std::ranges::any_of(m_layout.texts, crosses, &GridLayout::Text::box))
            return false;
        m_layout.texts.push_back({text, at, font.points, box});
        return true;
    }

    void addValues(const std::vector<Tick>& rows)
    {
        const double right = m_area.left() - m_gap;
        const auto font = chooseFont(1500, rows, right - 1);
        double free = 0;
        for (const auto& [y, text] : rows) {
            if (y < free)
                continue;
            if (place(font, rightAligned(font, right, text), y + font.metrics.capHeight() / 2, text))
                m_valuesBottom = m_layout.texts.back().box.bottom();
            free = y + font.metrics.ascent() + 1;
        }
    }

    /// Where the times went.
    struct TimeRow {
        double baseline;
        /// The left end of the first time.
        double left;
    };

    TimeRow addTimes(const std::vector<Tick>& columns)
    {
        const double divisor = m_style.timeFormat.start ? 1800 : 1500;
        const auto font = chooseFont(divisor, columns, 2 * (m_size.width() - m_area.right()));
        const QFontMetricsF& metrics = font.metrics;
        // Where texts are large beside the gap, the lowest value would reach into the times.
        const double baseline =
            std::min(std::max(m_area.bottom() + m_gap + rowSpacing + metrics.capHeight() * timeRowHeight,
                              m_valuesBottom + rowSpacing + metrics.capHeight()),
                     m_size.height() - 2);
        double free = -m_size.width();
        for (const auto& [x, text] : columns) {
            const double width = metrics.horizontalAdvance(text);
            const double left = std::min(x - width / 2, m_size.width() - width);
            if (left < free)
                continue;
            place(font, left, baseline, text);
            free = left + width + metrics.averageCharWidth();
        }
        const Tick& first = columns.front();
        return {baseline, std::max(first.position - metrics.horizontalAdvance(first.text) / 2, 0.0)};
    }

    void addTimeLabel(TimeRow times)
    {
        const Tick label{m_area.center().x(), scaleText(m_style.xLabel)};
        const auto font = chooseFont(1250, {label}, m_area.width());
        const QFontMetricsF& metrics = font.metrics;
        const double baseline = std::min((times.baseline + m_size.height() + metrics.capHeight()) / 2,
                                         m_size.height() - metrics.descent());
        if (baseline - metrics.capHeight() >= times.baseline + rowSpacing &&
            place(font, label.position - metrics.horizontalAdvance(label.text) / 2, baseline, label.text))
            return;

        // An area too low for two rows of the smallest texts has the label in the corner, before the times.
        const double room = times.left - 2 * m_gap;
        const auto cornerFont = chooseFont(1250, {label}, room);
        if (cornerFont.metrics.horizontalAdvance(label.text) <= room)
            place(cornerFont, m_gap, times.baseline, label.text);
    }

    void addUnits()
    {
        const Tick label{m_area.left(), scaleText(m_style.Aunits)};
        const auto font = chooseFont(1250, {label}, m_size.width() - 2 * m_gap);
        const QFontMetricsF& metrics = font.metrics;
        const double centred = label.position - metrics.horizontalAdvance(label.text) / 2;
        const double baseline = m_area.top() - m_gap - metrics.capHeight() * 0.7;
        const double highest = metrics.capHeight() + 2;
        // A low plot area has no room above its top value, so the label moves out of that one's way.
        if (baseline < highest)
            place(font, m_area.left() + m_gap, highest, label.text);
        else
            place(font, std::max(m_gap, centred), baseline, label.text);
    }

    QSizeF m_size;
    double m_pixelRatio;
    /// The graduated area.
    QRectF m_area;
    const Axes& m_axes;
    const GridStyle& m_style;
    /// Between the grid and its texts.
    double m_gap;
    /// No text is smaller.
    double m_smallest;
    /// Where texts may go: not on the outermost pixels.
    QRectF m_inside;
    double m_valuesBottom = -std::numeric_limits<double>::infinity();
    GridLayout m_layout;
};

void paint(QPainter& painter, const GridLayout& layout, Colour textColour)
{
    for (const auto& [block, colour] : layout.lines)
        painter.fillRect(block, toQColor(colour));
    painter.setPen(toQColor(textColour));
    for (const auto& text : layout.texts) {
        painter.setFont(plotFont(text.points));
        painter.drawText(text.baseline, text.text);
    }
}

} // namespace

GridStyle::GridStyle(const Ranges& ranges, const DisplayOptions& options, TimeFormat timeFormat)
    : showLines(options.mnuGrid)
    , showScales(options.mnuValues)
    , gridLinesX(std::clamp(*ranges.gridLinesX, 1, mostGridLines))
    , gridLinesY(std::clamp(*ranges.gridLinesY, 1, mostGridLines))
    , widthGrid(options.widthGrid)
    , colorGrid(options.colorGrid)
    , colorMGrid(options.colorMGrid)
    , colorText(options.colorText)
    , analogMask(ranges.analogMask)
    , Aunits(ranges.Aunits)
    , xLabel(ranges.xLabel)
    , timeDivisor(ranges.timeDivisor)
    , timeFormat(timeFormat)
{
}

void drawGrid(const Target& target, GridStyle style)
{
    const QRectF area = target.picture.toPixels(target.axes.graduatedArea());
    target.picture.paintLater([size = target.picture.size(), area, axes = target.axes,
                               isObject = target.isObject,
                               style = std::move(style)](QPainter& painter) mutable {
        const double pixelRatio = painter.device()->devicePixelRatio();
        // The plot's texts grow with the screen's scale, as the window's own do. Those of an object keep to
        // its size on the panel, as the object's other texts do.
        if (!isObject)
            style.textScale = pixelRatio;
        paint(painter, layOutGrid(size, pixelRatio, area, axes, style), style.colorText);
    });
}

GridLayout layOutGrid(QSizeF size, double pixelRatio, const QRectF& area, const Axes& axes,
                      const GridStyle& style)
{
    return GridPlanner(size, pixelRatio, area, axes, style).take();
}

QFont plotFont(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, qRound(points * pixelsPerPoint)));
    // Coloured fringes would end up in snapshots and prints.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace orvandel
