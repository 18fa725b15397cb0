#pragma once

#include "gateway/Closings.h"
#include "gateway/DescriptorWatch.h"

#include <QHostAddress>

#include <list>
#include <optional>
#include <string>
#include <unordered_map>

namespace orvandel {

/// Whose oldest gives way to a newcomer of `source` when every place is taken, by how many each source holds:
/// the source that holds most, the newcomer counted; nobody's where that is the newcomer's own and it holds
/// none yet, which is a tie that no other source should pay for.
std::optional<std::string> givesWay(const std::unordered_map<std::string, std::size_t>& holding,
                                    const std::string& source);

/// Connections of sources that are paused. Each waits as a bare descriptor until its source's pause is over
/// and it has said something, and is then heard, oldest first: so a pause delays a connection, and never
/// turns it away. One that says nothing is refused once it has been silent as long as any connection may
/// be; one whose peer goes meanwhile is closed without a word when its turn comes, since nobody is there to
/// hear it, and counts as one that hung up.
class HeldConnections {
public:
    struct Connection {
        int handle;
        QHostAddress peer;
        std::string source;
        /// When it was accepted.
        double since;
        /// It has sent something, or gone, since it was last looked at.
        bool stirred = false;
    };

    struct Needs {
        Clock& clock;
        /// What those held back unheard go to, and what they are refused by.
        Closings& closings;
        /// Until when a source is paused; nothing where it is not.
        std::function<std::optional<double>(const std::string&)> pausedUntil;
        /// Hears of one that went before it was heard, which pauses its source again.
        std::function<void(const Connection&)> left;
        /// Hears a connection, with what it said. That may pause its source again.
        std::function<void(const Connection&, const QByteArray&)> hear;
        /// How long a connection may take for its password.
        Milliseconds mostSilence;
        /// Refuses one that has said nothing in all that time.
        std::function<void(const Connection&)> silent;
    };

    explicit HeldConnections(Needs needs);
    ~HeldConnections();
    HeldConnections(const HeldConnections&) = delete;
    HeldConnections& operator=(const HeldConnections&) = delete;

    /// Holds it until its source's pause is over, if there is room among `most`. Where there is not, the
    /// source that holds most loses the oldest of those that have said nothing; a newcomer is itself refused
    /// only where no source holds more than it would.
    void hold(int handle, const QHostAddress& peer, std::string source, std::size_t most);
    /// Gives the oldest of the sources that hold most to be refused, until no more than `most` wait.
    void keepTo(std::size_t most);
    /// Gives every one to be refused, the user being in or the gateway closing.
    void clear();
    std::size_t size() const { return m_held.size(); }

private:
    using Held = std::list<Connection>;

    void stirred(int handle);
    /// Hears those whose time has come, and sets the time for the next.
    void hearDue();
    void schedule();
    bool makeRoomFor(const std::string& source);
    Connection release(Held::iterator held);

    Needs m_needs;
    /// Oldest first.
    Held m_held;
    std::unordered_map<int, Held::iterator> m_byHandle;
    std::unordered_map<std::string, std::size_t> m_bySource;
    /// Counts the clearings, so that a pass over the held knows when a call has emptied them under it.
    std::uint64_t m_clearings = 0;
    DescriptorWatch m_watch;
    Timer m_due;
};

} // namespace orvandel
