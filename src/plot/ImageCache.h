#pragma once

#include <QCache>
#include <QImage>

#include <string_view>

namespace orvandel {

class ProgramFolder;

/// The picture files that drawings name, each read once until it changes on disk.
class ImageCache {
public:
    explicit ImageCache(const ProgramFolder& folder);

    /// The name lies in the "Media" folder unless it is absolute. Fails if it is not that of a picture.
    QImage load(std::string_view name);

private:
    const ProgramFolder& m_folder;
    QCache<QString, QImage> m_images;
};

} // namespace orvandel
