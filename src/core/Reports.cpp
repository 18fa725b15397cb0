#include "core/Reports.h"

#include "platform/Text.h"
#include "platform/TextFile.h"

namespace orvandel {

namespace {

constexpr std::string_view errorLogTimeMask = "h:nn:ss AM/PM";

} // namespace

Reports::Reports(const Clock& clock, std::string errorLogPath)
    : m_clock(clock)
    , m_errorLogPath(std::move(errorLogPath))
{
    const auto firstLine = concat(timeOfDay(errorLogTimeMask), " *** Log started ***\r", lineEnd);
    attempt([&] { writeFile(m_errorLogPath, firstLine); });
}

void Reports::ErrTrap(std::string_view place, std::string_view description)
{
    const auto entry = concat(timeOfDay(errorLogTimeMask), "  ", place, " >>> ", description);
    try {
        appendToFile(m_errorLogPath, concat(entry, lineEnd));
    } catch (const Error&) {
        lstLog.add(entry);
    }
}

void Reports::ErrLog(std::string_view PendingErr)
{
    status = listFailure(PendingErr);
    errorRaised.notify();
}

void Reports::showStatus(std::string_view message)
{
    status = concat(timeOfDay(timeMask), ':', message);
}

void Reports::listAndShow(std::string_view message)
{
    lstLog.add(std::string(message));
    showStatus(message);
}

std::string Reports::timed(std::string_view message) const
{
    return concat(timeOfDay(timeMask), ' ', message);
}

void Reports::listInPlaceOf(const std::string& shown, std::string_view message)
{
    auto entry = timed(message);
    lstLog.add(entry);
    if (*status == shown)
        status = std::move(entry);
}

std::string Reports::listFailure(std::string_view failure)
{
    auto entry = timed(failure);
    lstLog.add('>' + entry);
    return entry;
}

std::string Reports::showLasting(std::string_view failure)
{
    auto entry = listFailure(failure);
    m_lasting.push_back(entry);
    lasting = entry;
    // What the status line showed is older than the failure, and would read as if it came after it.
    status = std::string();
    return entry;
}

void Reports::endLasting(const std::string& entry, std::string_view message)
{
    std::erase(m_lasting, entry);
    lasting = m_lasting.empty() ? std::string() : m_lasting.back();
    if (message.empty())
        return;
    lstLog.add(timed(message));
    showStatus(message);
}

} // namespace orvandel
