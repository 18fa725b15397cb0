#include "plot/MediaPictures.h"

#include "core/FileGuard.h"
#include "platform/Error.h"
#include "platform/Text.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace orvandel {

namespace {

constexpr qsizetype cachedBytes = 64 << 20;
constexpr qint64 mostPixelsRead = 50'000'000;
/// A larger picture is scaled down to this, which no screen exceeds by much.
constexpr QSize largestKept{3840, 2400};

QImage decode(const std::string& path, const AccessCheck& check)
{
    QFile file;
    openForReading(file, path, check);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (qint64(size.width()) * size.height() > mostPixelsRead)
        throw Error("Picture too large: " + path);
    if (size.isValid() && size.boundedTo(largestKept) != size)
        reader.setScaledSize(size.boundedTo(largestKept));

    QImage image = reader.read();
    if (image.isNull())
        throw Error("Invalid picture: " + path);
    return image;
}

} // namespace

MediaPictures::MediaPictures(const ProgramFolder& folder, const FileGuard& guard)
    : m_folder(folder)
    , m_guard(guard)
    , m_recent(cachedBytes)
{
}

std::string MediaPictures::pathOf(std::string_view name) const
{
    return m_folder.media(name);
}

QImage MediaPictures::load(std::string_view name)
{
    const std::string path = pathOf(name);
    const auto stamp = stampOf(m_guard.readable(path));
    if (!stamp)
        throw Error("File not found: " + path);

    const QString key = toQString(path);
    if (const Entry* entry = m_recent.object(key); entry && entry->stamp == *stamp)
        return entry->image;
    const QImage image = decode(path, m_guard);
    m_recent.insert(key, new Entry{*stamp, image}, image.sizeInBytes());
    return image;
}

QImage shrunkTo(QSize size, const QImage& image)
{
    return image.scaled(size.boundedTo(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void drawStretched(QPainter& painter, const QRectF& area, const QImage& image)
{
    // The painter's own filter looks at four pixels only, which makes a shrunken picture grainy.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize pixels = (area.size() * painter.device()->devicePixelRatioF()).toSize();
    painter.drawImage(area, shrunkTo(pixels.expandedTo({1, 1}), image));
}

} // namespace orvandel
