#pragma once

#include "plot/Stroke.h"

#include <optional>
#include <vector>

namespace orvandel {

/// The unpainted part of one curve, in image pixels. Points that fall in the same column fold into their
/// highest and lowest, so painting costs no more than the picture is wide and a spike is never lost.
class Trace {
public:
    const TracePen& pen() const { return m_pen; }
    /// What was added with the old pen must have been painted.
    void setPen(const TracePen& pen);

    /// Inline for the commonest case: the curve goes on inside the extremes of its column.
    void add(QPointF from, QPointF to)
    {
        if (continues(from) && int(to.x()) == int(from.x()) && to.y() >= m_column->highest.y() &&
            to.y() < m_column->lowest.y())
            m_column->last = to;
        else
            extend(from, to);
    }

    std::size_t backlog() const { return m_strokes.size(); }
    bool isEmpty() const { return !m_column; }

    /// Returns the area painted.
    QRect paint(QImage& image, CoverageMask& mask);
    void clear();

private:
    struct Column {
        QPointF highest;
        QPointF lowest;
        QPointF last;
        /// The line between the two extremes is yet to be made a stroke.
        bool grown = false;
    };

    bool continues(QPointF from) const
    {
        return m_column && from.x() == m_column->last.x() && from.y() == m_column->last.y();
    }

    void extend(const QPointF& from, const QPointF& to);
    void closeColumn();

    TracePen m_pen;
    std::optional<Column> m_column;
    std::vector<Stroke> m_strokes;
    /// How many of the strokes, from the first, are in the image already. They are kept so that the next
    /// ones join them without a seam.
    std::size_t m_painted = 0;
};

} // namespace orvandel
