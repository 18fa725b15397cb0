#include "files/player/PicturePreview.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QEvent>
#include <QImageReader>
#include <QPainter>

namespace orvandel {

PicturePreview::PicturePreview(QWidget& panel)
    : QWidget(&panel)
{
    if (const auto* page = panel.findChild<QWidget*>("PicData"))
        m_plot = page->parentWidget();
    setObjectName("PicImage");
    setAutoFillBackground(true);
    hide();
    panel.installEventFilter(this);
}

void PicturePreview::showFile(const std::string& path)
{
    QImageReader reader(toQPath(path));
    const QImage picture = reader.read();
    if (picture.isNull())
        throw Error(concat(toBytes(reader.errorString()), ": ", path));
    m_picture = picture;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void PicturePreview::showPlot()
{
    if (isHidden())
        return;
    m_picture = QImage();
    update();
    if (m_plot)
        m_plot->raise();
}

void PicturePreview::showPanel()
{
    hide();
    m_picture = QImage();
    // Back below the objects, where the panel keeps it.
    if (m_plot)
        m_plot->lower();
}

void PicturePreview::setActualSize(bool actualSize)
{
    m_actualSize = actualSize;
    update();
}

bool PicturePreview::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void PicturePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(m_actualSize ? m_picture.rect() : rect(), m_picture);
}

} // namespace orvandel
