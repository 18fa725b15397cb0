#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace orvandel {

/// Runs the event loop until `condition` holds; false if it did not within a generous time.
bool eventually(const std::function<bool()>& condition,
                std::chrono::seconds patience = std::chrono::seconds(30));

/// Bytes in which a piece out of place, lost or repeated shows.
std::string numbered(std::size_t count);

/// The device's end of a real serial line. Its calls run the event loop while they wait.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    /// What the program opens.
    const std::string& path() const { return m_path; }

    void write(std::string_view bytes);
    /// Writes what the line takes now, as a device that never waits does, and says how much that was.
    std::size_t offer(std::string_view bytes);
    /// As many bytes as asked for, or fewer if they do not come.
    std::string read(std::size_t count);
    /// The next line without its CR, or "<nothing>".
    std::string readLine();
    void unplug();

private:
    void collect();

    int m_master;
    /// Held open so that the line keeps its settings between the program's connections.
    int m_slave;
    std::string m_path;
    std::string m_arrived;
};

} // namespace orvandel
