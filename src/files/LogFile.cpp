#include "files/LogFile.h"

#include "core/FileGuard.h"
#include "core/Reports.h"
#include "files/FileBlocks.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace orvandel {

namespace {

constexpr std::size_t flushSize = 64 << 10;
constexpr std::size_t mostPending = 16 << 20;

/// The last `count` bytes of a file, or all of a shorter one. A log may be too large to read whole.
std::string tailOf(const std::string& path, qint64 count, const AccessCheck& check)
{
    QFile file;
    openToRead(file, path, check);
    file.seek(std::max<qint64>(0, file.size() - count));
    const auto tail = file.read(count);
    if (file.error() != QFile::NoError)
        throw Error(concat(toBytes(file.errorString()), ": ", path));
    return tail.toStdString();
}

/// It has been deleted, or an editor has saved another in its place: what is written to it now is lost.
bool hasLostItsName(const QFile& file)
{
    struct stat status {};
    return fstat(file.handle(), &status) == 0 && status.st_nlink == 0;
}

} // namespace

LogFile::LogFile(const Setting<std::string>& name, const FileGuard& guard, Reports& reports)
    : m_name(name)
    , m_guard(guard)
    , m_reports(reports)
{
}

void LogFile::add(std::string_view line)
{
    if (!m_isOpen && !open())
        return;
    if (m_pending.size() >= mostPending) {
        ++m_linesLost;
        return;
    }
    m_pending.append(line).append(lineEnd);
    if (m_pending.size() >= flushSize && !heldUp)
        flush();
}

bool LogFile::open()
{
    if (m_refusedName == *m_name)
        return false;
    // Set beforehand, since lines may come while the guard's message is up.
    m_refusedName = *m_name;
    std::optional<std::string> path;
    if (!m_reports.attempt([&] { path = m_guard.writable(*m_name); }) || !path)
        return false;
    m_refusedName.reset();
    if (*path != m_path) {
        m_linesLost += std::size_t(std::ranges::count(std::exchange(m_pending, {}), '\n'));
        reportLostLines();
        m_file.close();
        m_path = *path;
        recover({});
    }
    return m_isOpen = true;
}

void LogFile::flush()
{
    if (m_pending.empty())
        return;
    try {
        writePending();
    } catch (const Error& error) {
        m_file.close();
        m_isOpen = false;
        fail(error.what());
        return;
    }
    recover(concat("The log is written again: ", m_path));
    reportLostLines();
}

void LogFile::fail(std::string_view reason)
{
    if (heldUp)
        return;
    heldUp = true;
    m_failure = m_reports.showLasting(reason);
}

void LogFile::recover(std::string_view message)
{
    if (!heldUp)
        return;
    heldUp = false;
    m_reports.endLasting(std::exchange(m_failure, {}), message);
}

void LogFile::reportLostLines()
{
    if (const auto lost = std::exchange(m_linesLost, 0))
        m_reports.ErrLog(concat(std::to_string(lost), " lines could not be written to the log ", m_path));
}

void LogFile::writePending()
{
    const auto failure = [&](std::string_view reason) {
        return Error(concat("Cannot write the log: ", reason, ": ", m_path));
    };
    if (m_file.isOpen() && hasLostItsName(m_file))
        m_file.close();
    if (!m_file.isOpen()) {
        // Judged once it is open, so that nothing done to its name since the guard saw it leads elsewhere.
        Descriptor file;
        try {
            file = openFile(m_path, O_WRONLY | O_APPEND | O_CREAT, m_guard);
        } catch (const Error& error) {
            throw Error(concat("Cannot write the log: ", error.what()));
        }
        if (!m_file.open(file.get(), QIODevice::Append | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
            throw failure(toBytes(m_file.errorString()));
        file.release();
    }
    for (std::size_t done = 0; done < m_pending.size();) {
        const auto written = m_file.write(m_pending.data() + done, qint64(m_pending.size() - done));
        if (written <= 0) {
            const auto reason = toBytes(m_file.errorString());
            keepWholeLines(done);
            throw failure(reason);
        }
        done += std::size_t(written);
    }
    m_pending.clear();
}

/// Half a record would read as a wrong value, and the first record of the next run would be joined to it.
void LogFile::keepWholeLines(std::size_t written)
{
    const auto whole = std::string_view(m_pending).substr(0, written).rfind('\n') + 1;
    const bool isCut = whole == written || m_file.resize(m_file.size() - qint64(written - whole));
    m_pending.erase(0, isCut ? whole : written);
}

void LogFile::close()
{
    flush();
    m_file.close();
    m_isOpen = false;
}

void LogFile::trim(double kilobytes)
{
    close();
    const auto path = kilobytes > 0 && kilobytes < 65 ? m_guard.writable(*m_name) : std::nullopt;
    if (!path)
        return;
    // One byte more than is kept, so that a line that begins just at the limit is seen to be whole.
    const auto size = qint64(kilobytes * 1024) + 1;
    const auto tail = tailOf(*path, size, m_guard);
    if (std::ssize(tail) < size)
        return;
    const auto cut = tail.find_first_of(lineEnd);
    // With no line end to cut at, all of it is kept, and only ended, so that the next record starts a line.
    if (cut == tail.npos)
        return appendToFile(*path, lineEnd, m_guard);
    auto kept = from(tail, cut + (from(tail, cut).starts_with(lineEnd) ? 2 : 1));
    kept.remove_suffix(kept.ends_with(lineEnd) ? 2 : kept.ends_with('\r') || kept.ends_with('\n'));
    writeFile(*path, concat(kept, lineEnd), m_guard);
}

void LogFile::remove()
{
    close();
    const auto path = m_guard.CheckKill(*m_name);
    if (!path)
        return;
    if (!isRegularFile(*path))
        m_reports.ErrTrap("frmmain.DelFile", "File not found: " + *path);
    else
        removeFile(*path, m_guard);
    if (*path == m_path) {
        m_pending.clear();
        recover({});
    }
}

} // namespace orvandel
