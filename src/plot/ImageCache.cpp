#include "plot/ImageCache.h"

#include "platform/Error.h"
#include "platform/Paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

namespace orvandel {

namespace {

constexpr qsizetype mostBytes = 64 << 20;

} // namespace

ImageCache::ImageCache(const ProgramFolder& folder)
    : m_folder(folder)
    , m_images(mostBytes)
{
}

QImage ImageCache::load(std::string_view name)
{
    const QFileInfo file(toQPath(m_folder.media(name)));
    if (!file.isFile())
        throw Error("File not found");
    const QString key =
        QStringLiteral("%1 %2 ").arg(file.lastModified().toMSecsSinceEpoch()).arg(file.size()) +
        file.filePath();
    if (const QImage* known = m_images.object(key))
        return *known;

    QImageReader reader(file.filePath());
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw Error("Invalid picture");
    m_images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace orvandel
