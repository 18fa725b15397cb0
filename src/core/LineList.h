#pragma once

#include "platform/Signal.h"

#include <cstdint>
#include <deque>
#include <string>

namespace orvandel {

/// The newest lines of a list window. Adding costs the same however many have come before.
class LineList {
public:
    static constexpr std::size_t mostLines = 500;

    void add(std::string line)
    {
        if (m_lines.size() == mostLines)
            m_lines.pop_front();
        m_lines.push_back(std::move(line));
        ++m_added;
        changed.notify();
    }

    void clear()
    {
        m_lines.clear();
        changed.notify();
    }

    const std::deque<std::string>& lines() const { return m_lines; }
    /// How many lines were ever added: a view can tell from it which ones it has not seen.
    std::uint64_t added() const { return m_added; }

    /// Notified for every line, so listeners must be cheap.
    Signal<> changed;

private:
    std::deque<std::string> m_lines;
    std::uint64_t m_added = 0;
};

} // namespace orvandel
