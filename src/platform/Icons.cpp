#include "platform/Icons.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

// The macro must stand outside any namespace. It makes the linker take the icons from the static library.
static void registerIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace orvandel {

namespace {

class PaletteIconEngine final : public QIconEngine {
public:
    explicit PaletteIconEngine(QString name)
        : m_name(std::move(name))
    {
    }

    QIconEngine* clone() const override { return new PaletteIconEngine(m_name); }

    /// What a window manager is offered.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {32, 32}, {64, 64}, {128, 128}};
    }

    void paint(QPainter* painter, const QRect& place, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(place, pixmap(place.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QStyleOption option;
        option.palette = QApplication::palette();
        const QString ink = option.palette.color(QPalette::Active, QPalette::WindowText).name();
        const int side = std::min(size.width(), size.height());
        const QString key = QString("icon %1 %2 %3 %4").arg(m_name, ink).arg(side).arg(int(mode));

        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QApplication::style()->generatedIconPixmap(mode, render(side, ink), &option);
            QPixmapCache::insert(key, picture);
        }
        return picture;
    }

private:
    QPixmap render(int side, const QString& ink) const
    {
        QFile file(":/icons/" + m_name + ".svg");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QByteArray drawing = file.readAll().replace("currentColor", ink.toLatin1());
        QBuffer buffer(&drawing);
        QImageReader reader(&buffer, "svg");
        reader.setScaledSize({side, side});
        return QPixmap::fromImage(reader.read());
    }

    QString m_name;
};

} // namespace

QIcon namedIcon(const QString& name)
{
    registerIcons();
    return QIcon(new PaletteIconEngine(name));
}

QIcon programIcon()
{
    return namedIcon("orvandel");
}

} // namespace orvandel
