#include "files/Snapshots.h"

#include "core/FileGuard.h"
#include "core/Reports.h"
#include "core/Variables.h"
#include "files/FileHost.h"
#include "files/FileNames.h"
#include "platform/FrameUpdate.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "plot/Plot.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

namespace orvandel {

void Snapshots::addInstructions(InstructionTable& table)
{
    FileOptions& options = m_needs.options;
    table.addSwitch("APDT", options.chkAppendDT);
    table.add("JPGQ", [&](Argument a) { options.txtJPEGQ = a.trimmed(); });
    table.add("NAMS", [&](Argument a) {
        if (m_needs.guard.allows(a.trimmed() + ".jpg"))
            options.txtAutoSnap = a.trimmed();
    });
    table.add("SNAP", [this](Argument a) {
        if (const auto name = a.trimmed(); name.empty())
            snapshotByTitle("Untitled");
        else
            snapshotIfAllowed(name);
    });
}

QImage Snapshots::picture()
{
    if (!m_needs.options.mnuForm)
        return m_needs.plot.viewedImage();
    QWidget& window = m_needs.host.window();
    flushFrameUpdates(window);
    return window.grab().toImage();
}

void Snapshots::snapshotByTitle(std::string_view untitled)
{
    // The ":" of a title such as "Run at 12:30" does not make it a path.
    const auto title = titleOr(*m_needs.windowOptions.plotTitle, untitled);
    snapshotIfAllowed(contains(title, ':') ? concat(m_needs.folder.data(), '/', title) : title);
}

void Snapshots::snapshotIfAllowed(std::string_view snapname)
{
    if (m_needs.guard.allows(concat(snapname, ".jpg")))
        snapshot(snapname);
}

void Snapshots::snapshot(std::string_view snapname)
{
    Latest& latest = m_needs.latest;
    latest.lastSnapName = concat(trim(snapname), suffix());
    try {
        const auto path = m_needs.guard.writable(latest.lastSnapName);
        if (!path)
            return;
        latest.lastSnapPath = *path;
        writeJpegFile(*path);
        m_needs.reports.showStatus("Snapshot Taken");
    } catch (const Error& error) {
        m_needs.reports.lstLog.add(error.what());
        m_needs.reports.showStatus("Snapshot Error");
    }
}

std::string Snapshots::suffix() const
{
    if (!m_needs.options.chkAppendDT)
        return ".jpg";
    return concat(m_needs.options.mnuForm ? "_" : "", fileNameStamp(m_needs.clock.now(), "mm-dd"), ".jpg");
}

void Snapshots::writeJpegFile(const std::string& path)
{
    const int quality = clampToInt(toNumber(*m_needs.options.txtJPEGQ), 0, 100);
    QBuffer jpeg;
    if (!picture().save(&jpeg, "JPEG", quality))
        throw Error(concat("Failed to save the picture to the file: '", path, "'"));
    writeFile(path, {jpeg.data().constData(), std::size_t(jpeg.size())}, m_needs.guard);
}

void Snapshots::mnuClipboard_Click()
{
    QGuiApplication::clipboard()->setImage(picture());
    m_needs.reports.showStatus(m_needs.options.mnuForm ? "Form image placed on clipboard"
                                                       : "Plot image placed on clipboard");
}

} // namespace orvandel
