#include "objects/ObjectSnapshots.h"

#include "core/FileGuard.h"
#include "core/Reports.h"
#include "objects/kinds/CanvasObject.h"
#include "platform/Number.h"

#include <QBuffer>
#include <QFileInfo>

namespace orvandel {

namespace {

Error snapshotError()
{
    return Error("Object Snapshot error occured");
}

void writeJpeg(const QImage& image, const std::string& path, int quality, const AccessCheck& check)
{
    QBuffer buffer;
    if (!image.save(&buffer, "JPEG", quality))
        throw snapshotError();
    writeFile(path, {buffer.data().data(), std::size_t(buffer.size())}, check);
}

} // namespace

ObjectSnapshots::ObjectSnapshots(const PlotObjects::Needs& needs)
    : m_needs(needs)
{
}

void ObjectSnapshots::take(TypePlotObj& object, std::string_view baseName)
{
    m_needs.reports.attempt([&] { save(object, baseName); });
}

void ObjectSnapshots::save(TypePlotObj& object, std::string_view baseName)
{
    auto* canvas = dynamic_cast<CanvasObject*>(&object);
    const auto quality = parseNumber(*m_needs.fileOptions.txtJPEGQ);
    if (!canvas || !quality)
        throw snapshotError();

    // Taken before the guard may ask its question, while the moment of interest lasts.
    const QImage image = canvas->Image();
    const auto name = concat(orElse(baseName, replaceAll(object.Name(), "POBJ:", "")), suffix());
    // A folder in the way of the file is reported as a failure to save, like any other.
    const auto failure = [&] {
        return concat("Failed to save the picture to the file: '", m_needs.folder.data(name), "'");
    };
    const auto path = failingAs(failure, [&] { return m_needs.guard.CheckKill(name); });
    if (!path)
        return;
    if (!QFileInfo(toQPath(folderOf(*path))).isDir())
        throw snapshotError();

    failingAs(failure, [&] { writeJpeg(image, *path, clampToInt(*quality, 1, 100), m_needs.guard); });
    m_needs.latest.lastSnapPath = replaceAll(*path, m_needs.folder.data() + '/', "");
    m_needs.reports.showStatus(*path);
}

std::string ObjectSnapshots::suffix() const
{
    if (!m_needs.fileOptions.chkAppendDT)
        return ".jpg";
    const DayCount now = m_needs.clock.now();
    return concat(formatDate(now, "mm-dd"), "_at_", formatDate(now, "hh-nn-ss"), ".jpg");
}

} // namespace orvandel
