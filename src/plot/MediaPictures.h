#pragma once

#include "platform/TextFile.h"

#include <QCache>
#include <QImage>

class QPainter;

namespace orvandel {

class FileGuard;
class ProgramFolder;

/// Reads the pictures that drawings and objects show. Recent ones are kept until they change on disk, so
/// that a lamp can blink between two files on every data line.
class MediaPictures {
public:
    MediaPictures(const ProgramFolder& folder, const FileGuard& guard);

    /// A name lies in the "Media" folder unless it is absolute.
    std::string pathOf(std::string_view name) const;
    /// Fails for a file that is missing, no picture, or too large to decode.
    QImage load(std::string_view name);

private:
    struct Entry {
        FileStamp stamp;
        QImage image;
    };

    const ProgramFolder& m_folder;
    const FileGuard& m_guard;
    QCache<QString, Entry> m_recent;
};

/// `image`, made no larger than `size` either way by averaging its pixels.
QImage shrunkTo(QSize size, const QImage& image);
/// Fills `area` with `image`.
void drawStretched(QPainter& painter, const QRectF& area, const QImage& image);

} // namespace orvandel
