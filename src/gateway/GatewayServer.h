#pragma once

#include "gateway/Closings.h"
#include "gateway/DescriptorWatch.h"
#include "gateway/GatewayClient.h"
#include "gateway/HeldConnections.h"
#include "gateway/Listener.h"
#include "gateway/Refusals.h"

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orvandel {

/// Serves one client at a time. Until one has passed the password it goes on accepting, so that nobody can
/// keep the user out by connecting first; each connection then has its own time to speak and its own
/// refusal. Once one has passed, the others are closed and nothing listens, so that the system refuses
/// further clients until it has gone.
///
/// It is fair by source, which is an IPv4 address or an IPv6 /64, since one host may use a whole /64.
/// Connections wait for their password in as many places as the descriptors allow. When they are all taken,
/// a newcomer takes the place of the oldest connection of the source that holds most, counting the
/// newcomer, and never of another source that holds only as many: so a stranger takes places only from
/// himself. A source whose connection was refused, or ended without the password, is not heard again for
/// half a second, and for ten seconds holds at most two places, its newest taking the place of its oldest.
/// Its connections in that half second are held until it is over, and then heard in turn, so that a user on
/// the same address as a stranger gets in all the same, and a stranger who dials again as soon as he is
/// answered is slowed down. Until one has passed the password, no connection is made a socket: all are bare
/// descriptors, watched together, so strangers cost nothing in the turns of the event loop, and however
/// many descriptors the gateway holds, the event loop watches only a few of them.
class GatewayServer {
public:
    /// How many connections may wait for their password, and how many unheard: in a pause, or for their
    /// refusal or close.
    struct Capacity {
        std::size_t waiting;
        std::size_t held;
    };
    /// What the process's descriptors allow, beside those that the rest of the program holds.
    static Capacity descriptorCapacity();

    /// How many a source may hold while a refusal counts against it.
    static constexpr std::size_t mostWaitingOfRefused = 2;

    GatewayServer(SerialPort& SerialComm, const GatewaySettings& settings, GatewayStatus& status,
                  Clock& clock, std::function<Capacity()> capacity = descriptorCapacity);
    ~GatewayServer();

    /// Drops every connection, and listens.
    void TCPListen();
    void TCPClose();

private:
    void incomingConnection(int handle, const QHostAddress& peer);
    /// Whether a place was made for a newcomer of `source`; of none, where it is empty.
    bool makeRoom(const std::string& source);
    /// Of any source, where it is empty.
    bool turnAwayOldestOf(const std::string& source);
    GatewayClient& wait(int handle, const QHostAddress& peer, const std::string& source);
    /// One that waits for its password has said something, or gone.
    void stirred(int handle);
    void hear(int handle);
    void hearStirred();
    void stopCounting(const GatewayClient* client);
    void penalise(const std::string& source);
    std::optional<double> pausedUntil(const std::string& source) const;
    void refuseSilent(const HeldConnections::Connection& held);
    /// A connection is held back, or turned away unheard, for lack of room.
    void countHeldBack();
    /// Lets a refused connection wait for its close by itself.
    void retire(const GatewayClient* client);
    void acceptFailed(const std::string& reason);
    /// Gives up what is beyond the places that the descriptors allow.
    void shed(const Capacity& capacity);
    void acceptAgain();
    void showListening();
    void admit(const GatewayClient* client);
    void endConnection(const GatewayClient* client, GatewayClient::Ending ending);
    void SerialComm_OnComm();

    SerialPort& m_port;
    const GatewaySettings& m_settings;
    GatewayStatus& m_status;
    Clock& m_clock;
    std::function<Capacity()> m_capacity;
    /// What the queued ends of connections are posted to.
    QObject m_context;
    Listener m_listener;
    /// Oldest first.
    std::vector<std::unique_ptr<GatewayClient>> m_waiting;
    /// How many of the waiting still await their password, by source.
    std::unordered_map<std::string, std::size_t> m_holding;
    std::unique_ptr<GatewayClient> m_client;
    /// Watches those that wait for their password.
    DescriptorWatch m_watch;
    Refusals m_refusals;
    /// Connections of sources that found every place taken, which wait for their refusal, and refused ones
    /// that wait for their close.
    Closings m_closings;
    /// Connections of paused sources, which wait to be heard.
    HeldConnections m_held;
    /// How often something has happened in the moment that began last.
    struct Tally {
        double since = 0;
        std::size_t count = 0;
        /// Counts one more at `now`; how many there have been in its moment.
        std::size_t add(double now);
    };
    Tally m_heldLately;
    Tally m_heardLately;
    /// What stirred beyond what is heard in a moment, oldest first, to be heard in the next.
    std::deque<int> m_stirredLately;
    Timer m_hearStirred;
    Timer m_hearAgain;
    /// Set while the system will not give the listener its connections.
    bool m_acceptFailing = false;
    Timer m_acceptAgain;
};

} // namespace orvandel
