#include "objeditor/PictureBox.h"

#include "plot/MediaPictures.h"

namespace orvandel {

PictureBox::PictureBox(const QString& name, QString emptyText)
    : m_emptyText(std::move(emptyText))
{
    setObjectName(name);
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMinimumSize(4 * fontMetrics().height(), 4 * fontMetrics().height());
}

void PictureBox::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(2, 2, -2, -2);
    if (m_picture.isNull()) {
        painter.setPen(palette().placeholderText().color());
        painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
        return;
    }
    QRect place({}, m_picture.size().scaled(room.size(), Qt::KeepAspectRatio));
    place.moveCenter(room.center());
    drawStretched(painter, place, m_picture);
}

} // namespace orvandel
