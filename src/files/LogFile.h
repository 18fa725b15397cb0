#pragma once

#include "platform/Setting.h"

#include <QFile>

#include <optional>
#include <string>

namespace orvandel {

class FileGuard;
class Reports;

/// A text file that grows by a line at a time. Lines wait in memory until flush(). While the file cannot be
/// written they go on waiting, so a full disk that is cleared in time loses nothing; the failure stays in the
/// status line until the lines are written.
class LogFile {
public:
    /// `name` is read whenever the log is opened.
    LogFile(const Setting<std::string>& name, const FileGuard& guard, Reports& reports);

    /// Opens the log if it is closed.
    void add(std::string_view line);
    void flush();
    void close();
    /// Lines are waiting for a file that cannot be written.
    bool isHeldUp() const { return *heldUp; }

    /// Closes the log and keeps the whole lines among its last `kilobytes`, which must be below 65.
    void trim(double kilobytes);
    /// Closes the log and deletes its file.
    void remove();

    /// The same as isHeldUp(), for the status bar.
    Setting<bool> heldUp;

private:
    bool open();
    void writePending();
    void keepWholeLines(std::size_t written);
    void reportLostLines();
    void fail(std::string_view reason);
    /// Unless `message` is empty, the status line tells that the lines are written again.
    void recover(std::string_view message);

    const Setting<std::string>& m_name;
    const FileGuard& m_guard;
    Reports& m_reports;

    bool m_isOpen = false;
    QFile m_file;
    /// Where the pending lines belong.
    std::string m_path;
    std::string m_pending;
    /// The status line's entry for the failure, while the lines are held up.
    std::string m_failure;
    std::size_t m_linesLost = 0;
    std::optional<std::string> m_refusedName;
};

} // namespace orvandel
