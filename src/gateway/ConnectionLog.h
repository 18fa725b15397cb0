#pragma once

#include "platform/Clock.h"
#include "platform/Signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvandel {

/// The gateway's connection log. Entries are appended and stay, all but the refusals of addresses that
/// strangers may use: those of one address fold into one entry, the latest, with their count, and only the
/// addresses refused last keep one. So strangers can neither push out what matters nor fill the memory.
class ConnectionLog {
public:
    /// How many addresses keep an entry of their refusals.
    static constexpr std::size_t mostRefusedAddresses = 100;

    struct Entry {
        /// Grows with each entry appended, so that a view can tell which it already shows.
        std::uint64_t number;
        std::string text;
        /// Of a folded refusal; empty for an entry that stays.
        std::string address;
        std::int64_t refusals = 0;
    };

    void add(std::string text);
    /// One more refusal of `address`, at the time that `stamp` gives: its entry moves to the end. Only the
    /// last entry ever changes its text.
    void refused(const std::string& stamp, const std::string& address);

    const std::vector<Entry>& entries() const { return m_entries; }

    Signal<> changed;

private:
    void append(Entry entry);

    std::vector<Entry> m_entries;
    std::uint64_t m_next = 0;
    std::size_t m_refusedAddresses = 0;
};

/// The date and time with which an entry of the connection log begins.
std::string connectionLogStamp(const Clock& clock);

} // namespace orvandel
