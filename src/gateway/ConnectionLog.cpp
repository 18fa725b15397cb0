#include "gateway/ConnectionLog.h"

#include "platform/Text.h"

#include <algorithm>

namespace orvandel {

std::string connectionLogStamp(const Clock& clock)
{
    return formatDate(clock.now(), "m/d/yyyy h:nn:ss AM/PM");
}

void ConnectionLog::add(std::string text)
{
    append({.number = 0, .text = std::move(text), .address = {}});
}

void ConnectionLog::refused(const std::string& stamp, const std::string& address)
{
    std::int64_t refusals = 1;
    const auto earlier = std::ranges::find(m_entries, address, &Entry::address);
    const auto text = [&] {
        return concat(stamp, address, " PW Failed",
                      refusals > 1 ? concat(" (", std::to_string(refusals), " times)") : std::string());
    };
    // A stranger who keeps trying is most often the last to have been refused: his entry changes in place.
    if (earlier != m_entries.end() && earlier + 1 == m_entries.end()) {
        refusals += earlier->refusals;
        earlier->refusals = refusals;
        earlier->text = text();
        changed.notify();
        return;
    }
    if (earlier != m_entries.end()) {
        refusals += earlier->refusals;
        m_entries.erase(earlier);
    } else if (m_refusedAddresses == mostRefusedAddresses) {
        m_entries.erase(
            std::ranges::find_if(m_entries, [](const Entry& entry) { return entry.refusals > 0; }));
    } else {
        ++m_refusedAddresses;
    }
    append({.number = 0, .text = text(), .address = address, .refusals = refusals});
}

void ConnectionLog::append(Entry entry)
{
    entry.number = m_next++;
    m_entries.push_back(std::move(entry));
    changed.notify();
}

} // namespace orvandel
