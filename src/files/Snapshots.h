#pragma once

#include "core/KeywordTable.h"
#include "core/Options.h"

class QImage;

namespace orvandel {

class Clock;
class FileGuard;
class FileHost;
class Plot;
class ProgramFolder;
class Reports;
struct Latest;

/// Pictures of the plot, or of the whole window, as JPEG files and on the clipboard.
class Snapshots {
public:
    struct Needs {
        FileHost& host;
        const Clock& clock;
        const ProgramFolder& folder;
        FileGuard& guard;
        Reports& reports;
        FileOptions& options;
        const WindowOptions& windowOptions;
        Latest& latest;
        Plot& plot;
    };

    explicit Snapshots(const Needs& needs)
        : m_needs(needs)
    {
    }

    void addInstructions(InstructionTable& table);

    /// The page on view or, with `mnuForm`, the main window.
    QImage picture();

    /// Takes a snapshot under the auto-snapshot name. A failure is reported, not thrown.
    void autoSnapshot() { snapshot(*m_needs.options.txtAutoSnap); }
    /// The same under the plot's title.
    void mnuSnapshot_Click() { snapshotByTitle("Untilted"); }
    void mnuClipboard_Click();

private:
    void snapshotByTitle(std::string_view untitled);
    void snapshotIfAllowed(std::string_view snapname);
    void snapshot(std::string_view snapname);
    std::string suffix() const;
    void writeJpegFile(const std::string& path);

    Needs m_needs;
};

} // namespace orvandel
