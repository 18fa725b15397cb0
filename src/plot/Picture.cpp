#include "plot/Picture.h"

#include <QPainter>
#include <QtMath>

namespace orvandel {

namespace {

constexpr int longestSide = 8192;
constexpr std::size_t mostPendingPaintings = 1024;
constexpr std::size_t longestBacklog = 16384;

/// False for infinity and NaN too.
bool isNear(QPointF pixel)
{
    return std::abs(pixel.x()) < 1e5 && std::abs(pixel.y()) < 1e5;
}

} // namespace

Picture::Picture(QSize size)
{
    resize(size, 1);
}

bool Picture::resize(QSize size, double pixelRatio)
{
    size = size.expandedTo({1, 1}).boundedTo({longestSide, longestSide});
    if (size == m_size && pixelRatio == m_pixelRatio)
        return false;
    m_size = size;
    m_pixelRatio = pixelRatio;
    m_image = {};
    m_mask = CoverageMask();
    setScale(m_scale);
    clear();
    return true;
}

void Picture::setScale(const QRectF& scale)
{
    if (!(scale.width() > 0 && scale.height() > 0))
        return;
    m_scale = scale;
    m_stretch = {m_size.width() / scale.width(), m_size.height() / scale.height()};
}

QRectF Picture::toPixels(const QRectF& area) const
{
    return {toPixels(area.topLeft()), toPixels(area.bottomRight())};
}

QPointF Picture::fromPixels(QPointF pixel) const
{
    return m_scale.topLeft() + QPointF(pixel.x() / m_stretch.x(), pixel.y() / m_stretch.y());
}

void Picture::clear()
{
    m_erasePending = true;
    m_pendingPaintings.clear();
    for (Trace& trace : m_traces)
        trace.clear();
    m_tracesPending = false;
    chanLastValue.fill(std::nullopt);
    noteChange();
}

void Picture::clear(const QColor& background)
{
    m_background = background;
    clear();
}

void Picture::paint(const Painting& painting)
{
    paintPending();
    {
        QPainter painter(&m_image);
        painting(painter);
    }
    m_changedArea = m_image.rect();
    noteChange();
}

void Picture::paintLater(Painting painting)
{
    if (m_tracesPending || m_pendingPaintings.size() >= mostPendingPaintings)
        paintPending();
    m_pendingPaintings.push_back(std::move(painting));
    noteChange();
}

void Picture::trace(std::size_t number, const QPointF& start, const QPointF& end, const TracePen& pen)
{
    QPointF from = toPixels(start) * m_pixelRatio;
    QPointF to = toPixels(end) * m_pixelRatio;
    if (!isNear(from) || !isNear(to))
        return;
    if (pen.sharp) {
        const int width = pixelWidth(pen.width, m_pixelRatio);
        from = {snapped(from.x(), width), snapped(from.y(), width)};
        to = {snapped(to.x(), width), snapped(to.y(), width)};
    }

    if (number >= m_traces.size())
        m_traces.resize(number + 1);
    Trace& trace = m_traces[number];
    if (trace.pen() != pen) {
        if (!trace.isEmpty())
            paintPending();
        trace.setPen(pen);
    }
    trace.add(from, to);
    m_tracesPending = true;
    if (trace.backlog() > longestBacklog)
        paintPending();
    noteChange();
}

const QImage& Picture::image()
{
    paintPending();
    return m_image;
}

QRect Picture::takeChangedArea()
{
    paintPending();
    m_changeNoted = false;
    const QRectF area = std::exchange(m_changedArea, {});
    return QRectF(area.topLeft() / m_pixelRatio, area.size() / m_pixelRatio).toAlignedRect();
}

void Picture::paintPending()
{
    if (std::exchange(m_erasePending, false)) {
        const auto format =
            m_background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        if (m_image.format() != format) {
            m_image =
                QImage(qCeil(m_size.width() * m_pixelRatio), qCeil(m_size.height() * m_pixelRatio), format);
            m_image.setDevicePixelRatio(m_pixelRatio);
        }
        m_image.fill(m_background);
        m_changedArea = m_image.rect();
    }
    for (const Painting& painting : std::exchange(m_pendingPaintings, {})) {
        QPainter painter(&m_image);
        painting(painter);
        m_changedArea = m_image.rect();
    }
    if (std::exchange(m_tracesPending, false)) {
        for (Trace& trace : m_traces)
            m_changedArea |= trace.paint(m_image, m_mask);
    }
}

void Picture::noteChange()
{
    if (!std::exchange(m_changeNoted, true))
        changed.notify();
}

} // namespace orvandel
