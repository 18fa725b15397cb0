#include "plot/Grid.h"

#include "core/Options.h"
#include "core/Ranges.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "plot/Picture.h"
#include "plot/Stroke.h"

#include <QPainter>

namespace orvandel {

namespace {

constexpr double smallestText = 6;
/// A text that does not fit its room at the smallest size, or under a low plot area, shrinks as far as this.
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

/// The pixels of the screen that texts ink, found by drawing them as a picture draws them: a scaled screen
/// draws glyphs that are neither those fitted to the picture's pixels nor their bare outlines, and one to one
/// draws them fitted to its own.
class ScreenInk {
public:
    explicit ScreenInk(double pixelRatio)
        : m_pixelRatio(pixelRatio)
    {
    }

    /// Where the ink of a text lies from its start, in whole pixels of the screen; empty if it has none.
    const QRect& of(double points, const QString& text)
    {
        const QFont font = plotFont(points);
        auto [known, isNew] = m_known.try_emplace({font.pixelSize(), text});
        if (isNew)
            known->second = drawn(font, text);
        return known->second;
    }

private:
    QRect drawn(const QFont& font, const QString& text) const
    {
        const QFontMetricsF metrics(font);
        // Room for ink that reaches past the advance, the ascent and the descent.
        const int margin = qCeil(metrics.height() * m_pixelRatio / 2);
        const QPoint start(margin, margin + qCeil(metrics.ascent() * m_pixelRatio));
        QImage image(qCeil(metrics.horizontalAdvance(text) * m_pixelRatio) + 2 * margin,
                     qCeil(metrics.height() * m_pixelRatio) + 2 * margin,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(m_pixelRatio);
        {
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(start) / m_pixelRatio, text);
        }
        int left = image.width();
        int right = -1;
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        return bottom < 0 ? QRect() : QRect(QPoint(left, top) - start, QPoint(right, bottom) - start);
    }

    double m_pixelRatio;
    /// By pixel size and text.
    std::map<std::pair<int, QString>, QRect> m_known;
};

/// Works out where the lines and texts of a grid go. A text goes only where its ink on the screen is clear of
/// the lines, of the picture's outermost pixels, on which a plot area has its border, and of the texts placed
/// before it, and far enough from those beside it not to be read as one with them.
class GridPlanner {
public:
    GridPlanner(QSizeF size, double pixelRatio, const QRectF& area, const Axes& axes, const GridStyle& style)
        : m_size(size)
        , m_pixelRatio(pixelRatio)
        , m_area(area)
        , m_axes(axes)
        , m_style(style)
        , m_gap(std::clamp(std::min(size.width() / 160, size.height() / 90), 2.0, 8.0))
        , m_least(std::max(smallestFittedText * onScreen(), smallestLegibleText()))
        , m_smallest(std::max(std::min(largestTwoRows(), smallestText * onScreen()), m_least))
        , m_inside(QRectF(QPointF(), size).adjusted(1, 1, -1, -1))
        , m_insidePixels(
              QPoint(qCeil(m_inside.left() * pixelRatio), qCeil(m_inside.top() * pixelRatio)),
              QPoint(qFloor(m_inside.right() * pixelRatio) - 1, qFloor(m_inside.bottom() * pixelRatio) - 1))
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

    /// How many points of the picture make one of the smallest sizes, which are those of the screen at one to
    /// one: they grow with its scale only where the texts do.
    double onScreen() const { return m_style.textScale / m_pixelRatio; }

    /// The least size, in points, whose capitals the screen draws legibleCapHeight pixels high.
    double smallestLegibleText() const
    {
        const double capHeightPerPixel = QFontMetricsF(plotFont(100 / pixelsPerPoint)).capHeight() / 100;
        return std::ceil(legibleCapHeight / capHeightPerPixel / m_pixelRatio) / pixelsPerPoint;
    }

    /// The font whose size is the picture's width over `divisor`, or less until the ink of each tick's text
    /// fits in `room`.
    Font chooseFont(double divisor, const std::vector<Tick>& ticks, double room) const
    {
        // Ink that starts part way into a pixel of the screen is drawn from the next one.
        const int pixels = int(std::floor(room * m_pixelRatio)) - 1;
        const auto fits = [&](double points) {
            return std::ranges::all_of(
                ticks, [&](const Tick& t) { return m_ink.of(points, t.text).width() <= pixels; });
        };
        double points = std::max(m_size.width() * twipsPerPixel * m_style.textScale / divisor, m_smallest);
        // Two lines share the bottom margin, and the other texts should not outgrow them.
        const double tallest = (m_size.height() - m_area.bottom() - m_gap) / 2.2 / pixelsPerPoint;
        points = std::max(std::min(points, tallest * 1250 / divisor), m_smallest);
        while (points > m_least && !fits(points))
            points = std::max(points * 0.92, m_least);
        return {points, QFontMetricsF(plotFont(points))};
    }

    /// A position moved to the nearest pixel of the screen.
    double onPixel(double position) const { return std::round(position * m_pixelRatio) / m_pixelRatio; }

    /// The last start, on either axis, from which ink that ends `extent` pixels of the screen further on
    /// stays before `edge`.
    double lastStart(double edge, int extent) const
    {
        return (std::floor(edge * m_pixelRatio) - extent) / m_pixelRatio;
    }

    /// The pixels of the screen that the text's ink touches when it starts at `at`, a pixel of the screen.
    QRectF inkBox(const Font& font, QPointF at, const QString& text) const
    {
        const QRect ink = m_ink.of(font.points, text).translated((at * m_pixelRatio).toPoint());
        return {QPointF(ink.topLeft()) / m_pixelRatio, QSizeF(ink.size()) / m_pixelRatio};
    }

    /// The pixels of the screen that a block or an ink box, which lie on them, cover.
    QRect screenPixels(const QRectF& box) const
    {
        return QRectF(box.topLeft() * m_pixelRatio, box.size() * m_pixelRatio).toRect();
    }

    /// Where a text starts whose advance ends at `right`, or whose ink does where that reaches further, or as
    /// near to it as the picture's left edge lets it. A scaled screen's ink may reach past the advance, and
    /// so touch the line beside a narrow gap.
    double rightAligned(const Font& font, double right, const QString& text) const
    {
        const QRect& ink = m_ink.of(font.points, text);
        const double start = std::min(onPixel(right - font.metrics.horizontalAdvance(text)),
                                      lastStart(right, ink.x() + ink.width()));
        return std::max(start, (std::ceil(m_inside.left() * m_pixelRatio) - ink.x()) / m_pixelRatio);
    }

    /// How far the ink of the ticks' texts reaches above and below their baseline, in pixels of the screen.
    struct Reach {
        int above;
        int below;
    };

    Reach reach(const Font& font, const std::vector<Tick>& ticks) const
    {
        int top = 0;
        int bottom = 0;
        for (const Tick& tick : ticks) {
            const QRect& ink = m_ink.of(font.points, tick.text);
            top = std::min(top, ink.y());
            bottom = std::max(bottom, ink.y() + ink.height());
        }
        return {-top, bottom};
    }

    /// The pixels of the screen between two texts side by side, the ink of each given in them, that keep them
    /// from being read as one: more than half the height of the taller.
    static int spaceBetween(const QRect& one, const QRect& other)
    {
        return std::max(one.height(), other.height()) / 2 + 1;
    }

    /// Says whether the text was clear to go there.
    bool place(const Font& font, double x, double baseline, const QString& text)
    {
        const QPointF at(onPixel(std::max(x, 0.0)), onPixel(baseline));
        const QRectF box = inkBox(font, at, text);
        const QRect pixels = screenPixels(box);
        const auto crosses = [&](const QRectF& line) { return screenPixels(line).intersects(pixels); };
        const auto nears = [&](const QRectF& taken) {
            const QRect other = screenPixels(taken);
            const int space = spaceBetween(other, pixels);
            return other.adjusted(-space, 0, space, 0).intersects(pixels);
        };
        if (!m_insidePixels.contains(pixels) ||
            std::ranges::any_of(m_layout.lines, crosses, &GridLayout::Line::block) ||
            std::ranges::any_of(m_layout.texts, nears, &GridLayout::Text::box))
            return false;
        m_layout.texts.push_back({text, at, font.points, box});
        return true;
    }

    void addValues(const std::vector<Tick>& rows)
    {
        const double right = m_area.left() - m_gap;
        const auto font = chooseFont(1500, rows, right - 1);
        // The rows that are drawn stand evenly, their ink at least a pixel of the screen apart.
        const Reach ofRows = reach(font, rows);
        const double pitch = (ofRows.above + ofRows.below + 1) / m_pixelRatio;
        double free = 0;
        for (const auto& [y, text] : rows) {
            if (y < free)
                continue;
            if (place(font, rightAligned(font, right, text), y + font.metrics.capHeight() / 2, text))
                m_valuesBottom = m_layout.texts.back().box.bottom();
            free = y + pitch;
        }
    }

    /// Where the times went.
    struct TimeRow {
        double baseline;
        /// The left end of the first time.
        double left;
        /// The pixels of the screen of the first time's ink, if it was drawn.
        std::optional<QRect> firstInk;
    };

    TimeRow addTimes(const std::vector<Tick>& columns)
    {
        const double divisor = m_style.timeFormat.start ? 1800 : 1500;
        const auto font = chooseFont(divisor, columns, 2 * (m_size.width() - m_area.right()));
        const QFontMetricsF& metrics = font.metrics;
        // Where texts are large beside the gap, the lowest value would reach into the times.
        const Reach ofTimes = reach(font, columns);
        const double baseline =
            std::min(std::max(m_area.bottom() + m_gap + rowSpacing + metrics.capHeight() * timeRowHeight,
                              m_valuesBottom + rowSpacing + ofTimes.above / m_pixelRatio),
                     lastStart(m_inside.bottom(), ofTimes.below));
        const Tick& first = columns.front();
        TimeRow row{baseline, std::max(first.position - metrics.horizontalAdvance(first.text) / 2, 0.0), {}};
        double free = -m_size.width();
        for (const auto& [x, text] : columns) {
            const double width = metrics.horizontalAdvance(text);
            const QRect& ink = m_ink.of(font.points, text);
            double left = std::min(x - width / 2, lastStart(m_inside.right(), ink.x() + ink.width()));
            if (left < free)
                continue;
            // As the last time keeps inside the picture, the first moves clear of the lowest value, which a
            // low area has in the same rows: by as many pixels as it must, up to its width.
            const bool isFirst = &text == &first.text;
            const double farthest = isFirst ? left + width : left;
            bool placed = place(font, left, baseline, text);
            while (!placed && left < farthest) {
                left += 1 / m_pixelRatio;
                placed = place(font, left, baseline, text);
            }
            if (placed && isFirst)
                row.firstInk = screenPixels(m_layout.texts.back().box);
            free = left + width + metrics.averageCharWidth();
        }
        return row;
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

        // An area too low for two rows of the smallest texts has the label in the corner, before the times,
        // and as far left as it must go to stand apart from the first.
        const double room = times.left - 2 * m_gap;
        const auto cornerFont = chooseFont(1250, {label}, room);
        if (cornerFont.metrics.horizontalAdvance(label.text) > room)
            return;
        double x = m_gap;
        if (times.firstInk) {
            const QRect& ink = m_ink.of(cornerFont.points, label.text);
            const double right = (times.firstInk->left() - spaceBetween(ink, *times.firstInk)) / m_pixelRatio;
            x = std::min(x, rightAligned(cornerFont, right, label.text));
        }
        place(cornerFont, x, times.baseline, label.text);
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
    double m_least;
    /// Nor is any text smaller than this that fits its room at this size.
    double m_smallest;
    /// Where texts may go: not on the outermost pixels.
    QRectF m_inside;
    /// The pixels of the screen that lie wholly inside.
    QRect m_insidePixels;
    mutable ScreenInk m_ink{m_pixelRatio};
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
