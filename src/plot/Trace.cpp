#include "plot/Trace.h"

#include <cmath>

namespace orvandel {

namespace {

/// Enough to cover the stretch that a new stroke can overlap.
constexpr std::size_t strokesKept = 12;

} // namespace

void Trace::setPen(const TracePen& pen)
{
    clear();
    m_pen = pen;
}

void Trace::extend(const QPointF& from, const QPointF& to)
{
    if (!continues(from)) {
        closeColumn();
        m_column = Column{from, from, from, true};
    }
    Column& column = *m_column;
    if (int(to.x()) != int(from.x())) {
        closeColumn();
        m_strokes.push_back({from, to});
        column = {to, to, to};
        return;
    }
    column.last = to;
    if (to.y() < column.highest.y() || to.y() >= column.lowest.y()) {
        (to.y() < column.highest.y() ? column.highest : column.lowest) = to;
        column.grown = true;
    }
}

void Trace::closeColumn()
{
    if (m_column && std::exchange(m_column->grown, false))
        m_strokes.push_back({m_column->highest, m_column->lowest});
}

QRect Trace::paint(QImage& image, CoverageMask& mask)
{
    closeColumn();
    if (m_painted == m_strokes.size())
        return {};
    const QRect area = paintStrokes(image, mask, m_strokes, m_painted, m_pen);
    m_painted = std::min(m_strokes.size(), strokesKept);
    m_strokes.erase(m_strokes.begin(), m_strokes.end() - std::ptrdiff_t(m_painted));
    return area;
}

void Trace::clear()
{
    m_column.reset();
    m_strokes.clear();
    m_painted = 0;
}

} // namespace orvandel
