#include "settings/pages/Swatches.h"

#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace orvandel {

namespace {

constexpr const char* paletteNames[paletteColours.size()] = {
    "Black", "Dark blue", "Dark green", "Dark cyan", "Dark red", "Dark magenta", "Dark yellow", "Light grey",
    "Grey",  "Blue",      "Green",      "Cyan",      "Red",      "Magenta",      "Yellow",      "White"};

/// The edge is grey, so that it shows on a light desktop and on a dark one.
void paintPatch(QPaintDevice& device, QSize size, Colour colour)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::darkGray);
    painter.setBrush(toQColor(colour));
    painter.drawRoundedRect(QRectF(QPointF(), size).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

QPixmap patch(const QWidget& widget, QSize size, Colour colour)
{
    QPixmap pixmap(size * widget.devicePixelRatio());
    pixmap.setDevicePixelRatio(widget.devicePixelRatio());
    pixmap.fill(Qt::transparent);
    paintPatch(pixmap, size, colour);
    return pixmap;
}

} // namespace

PaletteSwatch::PaletteSwatch(std::size_t index)
    : m_colour(paletteColours[index])
{
    setToolTip(paletteNames[index]);
    setCursor(Qt::OpenHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize PaletteSwatch::sizeHint() const
{
    const int side = fontMetrics().height() * 3 / 2;
    return {side, side};
}

void PaletteSwatch::paintEvent(QPaintEvent*)
{
    paintPatch(*this, size(), m_colour);
}

void PaletteSwatch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    auto* content = new QMimeData;
    content->setColorData(toQColor(m_colour));
    auto* drag = new QDrag(this);
    drag->setMimeData(content);
    drag->setPixmap(patch(*this, sizeHint(), m_colour));
    drag->exec(Qt::CopyAction);
}

ColourSwatch::ColourSwatch(Setting<Colour>& colour)
    : m_colour(colour)
{
    const int side = fontMetrics().height();
    setAcceptDrops(true);
    setIconSize({4 * side, side});
    colour.watch(this, [this](Colour now) { setIcon(patch(*this, iconSize(), now)); });

    auto* choices = new QMenu(this);
    for (std::size_t index = 0; index < paletteColours.size(); ++index) {
        const Colour choice = paletteColours[index];
        choices->addAction(patch(*this, {side, side}, choice), paletteNames[index], this,
                           [this, choice] { m_colour = choice; });
    }
    // With setMenu() the style would draw an arrow over the colour.
    connect(this, &QToolButton::clicked, this,
            [this, choices] { choices->popup(mapToGlobal(rect().bottomLeft())); });
}

void ColourSwatch::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasColor())
        event->acceptProposedAction();
}

void ColourSwatch::dropEvent(QDropEvent* event)
{
    m_colour = toColour(event->mimeData()->colorData().value<QColor>());
    event->acceptProposedAction();
}

} // namespace orvandel
