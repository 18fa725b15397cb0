#include "gateway/GatewayServer.h"

#include "gateway/BareSocket.h"
#include "platform/Number.h"
#include "platform/Text.h"

#include <algorithm>

#include <sys/resource.h>
#include <unistd.h>

namespace orvandel {

namespace {

/// How long after a refusal its source waits before its next connection is heard. A stranger who hangs up
/// at once would otherwise be heard as fast as he can dial.
constexpr double pauseSeconds = 0.5;
/// A connection held unheard costs little, but something. A stranger who dials faster than this many a
/// moment is left in the system's queue for the rest of the moment, and once that is full the system holds
/// him back, at no cost here; but it holds back the user's connection with his, so this is no lower than
/// it must be.
constexpr std::size_t mostHeldInAMoment = 200;
constexpr auto moment = 100ms;
/// Each password attempt heard costs the system as much as the gateway. A stranger on many addresses who
/// sends the next wrong one as soon as he is answered would have the gateway spend itself on them; beyond
/// this many in a moment, the rest are heard in the next, in turn, which holds him back.
constexpr std::size_t mostHeardInAMoment = 100;
constexpr double momentSeconds = std::chrono::duration<double>(moment).count();

/// What is left for those that wait unheard, or for their close, beside `taken` of them.
std::size_t heldRoom(const GatewayServer::Capacity& capacity, std::size_t taken)
{
    return capacity.held - std::min(capacity.held, taken);
}

} // namespace

GatewayServer::Capacity GatewayServer::descriptorCapacity()
{
    // What the rest of the program holds: the screen, the serial port, the event loop's own, and the files
    // and pipes that it opens for a moment, such as for a help page.
    constexpr rlim_t others = 64;
    // Beyond these, a place costs more in each turn of the event loop than it could be worth.
    constexpr std::size_t mostWaiting = 1024;
    constexpr std::size_t mostHeld = 1024;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        limit.rlim_cur = 1024;
    const auto free = std::size_t(limit.rlim_cur > others ? limit.rlim_cur - others : 0);
    const std::size_t waiting = std::clamp<std::size_t>(free / 4 * 3, 1, mostWaiting);
    return {.waiting = waiting, .held = std::min(free - std::min(free, waiting), mostHeld)};
}

GatewayServer::GatewayServer(SerialPort& SerialComm, const GatewaySettings& settings, GatewayStatus& status,
                             Clock& clock, std::function<Capacity()> capacity)
    : m_port(SerialComm)
    , m_settings(settings)
    , m_status(status)
    , m_clock(clock)
    , m_capacity(std::move(capacity))
    , m_listener([this](int handle, const QHostAddress& peer) { incomingConnection(handle, peer); },
                 [this](const std::string& reason) { acceptFailed(reason); })
    , m_watch([this](int handle) { stirred(handle); })
    , m_closings(clock, [this] { showListening(); })
    , m_held({
          .clock = clock,
          .closings = m_closings,
          .pausedUntil = [this](const std::string& source) { return pausedUntil(source); },
          .left = [this](const HeldConnections::Connection& held) { penalise(held.source); },
          .hear =
              [this](const HeldConnections::Connection& held, const QByteArray& attempt) {
                  wait(held.handle, held.peer, held.source).hear(attempt);
              },
          .mostSilence = GatewayClient::mostSilence,
          .silent = [this](const HeldConnections::Connection& held) { refuseSilent(held); },
      })
    , m_hearStirred(clock, [this] { hearStirred(); })
    , m_hearAgain(clock, [this] { m_listener.resume(); })
    , m_acceptAgain(clock, [this] { acceptAgain(); })
{
    m_port.received.connect([this] { SerialComm_OnComm(); });
}

GatewayServer::~GatewayServer() = default;

void GatewayServer::TCPListen()
{
    TCPClose();
    m_status.Stat("Preparing to listen...");
    const int port = clampToInt(typedNumber(*m_settings.txtLocalPort), 0, 65536);
    const bool usable = port >= 1 && port <= 65535;
    const auto failure = usable ? m_listener.listen(port) : std::optional<std::string>("Invalid port number");
    if (failure) {
        const auto text = "Could not listen: " + *failure;
        m_status.Stat(text);
        m_status.log.add(concat(connectionLogStamp(m_clock), ' ', text));
        return;
    }
    m_status.lblTCPConnected = LampColour::Yellow;
    m_status.Stat("Server Listening");
    m_status.log.add(connectionLogStamp(m_clock) + " Listening");
}

void GatewayServer::TCPClose()
{
    m_listener.close();
    m_acceptFailing = false;
    m_acceptAgain.stop();
    m_hearAgain.stop();
    m_held.clear();
    m_closings.clear();
    m_client.reset();
    m_waiting.clear();
    m_stirredLately.clear();
    m_hearStirred.stop();
    m_holding.clear();
    m_port.discardInput();
    m_status.txtRemIP = "";
    m_status.lblTCPConnected = LampColour::Red;
    m_status.Stat("Port Closed");
}

void GatewayServer::incomingConnection(int handle, const QHostAddress& peer)
{
    if (std::exchange(m_acceptFailing, false))
        showListening();
    const Capacity capacity = m_capacity();
    std::string source = sourceOf(peer);
    if (const auto since = m_refusals.since(source, m_clock.elapsed())) {
        if (*since < pauseSeconds) {
            countHeldBack();
            m_held.hold(handle, peer, std::move(source), heldRoom(capacity, m_closings.size()));
            m_closings.keepTo(heldRoom(capacity, m_held.size()));
            return;
        }
        if (const auto found = m_holding.find(source);
            found != m_holding.end() && found->second >= mostWaitingOfRefused)
            turnAwayOldestOf(source);
    }
    if (m_waiting.size() >= capacity.waiting && !makeRoom(source)) {
        countHeldBack();
        m_closings.refuse(handle);
        m_closings.keepTo(heldRoom(capacity, m_held.size()));
        return;
    }
    wait(handle, peer, source);
    m_watch.watch(handle);
}

/// One that has been refused goes first, since it is leaving anyway. Otherwise the source that holds most,
/// the newcomer counted, loses its oldest; where that is the newcomer's own and it holds none yet, the
/// newcomer is the one turned away.
bool GatewayServer::makeRoom(const std::string& source)
{
    const auto refused = std::ranges::find_if(m_waiting, &GatewayClient::isRefused);
    if (refused != m_waiting.end()) {
        m_waiting.erase(refused);
        return true;
    }
    const auto loser = givesWay(m_holding, source);
    return loser && turnAwayOldestOf(*loser);
}

/// Its refusal counts against the source, which is then not heard again for a moment.
bool GatewayServer::turnAwayOldestOf(const std::string& source)
{
    const auto oldest = std::ranges::find_if(m_waiting, [&source](const auto& waiting) {
        return (source.empty() || waiting->source() == source) && waiting->awaitsPassword();
    });
    if (oldest == m_waiting.end())
        return false;
    (*oldest)->turnAway();
    m_waiting.erase(oldest);
    return true;
}

GatewayClient& GatewayServer::wait(int handle, const QHostAddress& peer, const std::string& source)
{
    ++m_holding[source];
    auto* client = m_waiting
                       .emplace_back(std::make_unique<GatewayClient>(handle, peer, source, m_port, m_settings,
                                                                     m_status, m_clock))
                       .get();
    client->passed.connect([this, client] { admit(client); });
    client->refused.connect([this, client] {
        stopCounting(client);
        penalise(client->source());
        // It waits for its close by its descriptor alone, and a place is free at once.
        QMetaObject::invokeMethod(
            &m_context, [this, alive = QPointer(client)] { retire(alive); }, Qt::QueuedConnection);
    });
    client->ended.connect([this, client](GatewayClient::Ending ending) {
        // A client cannot be deleted under its own socket's signal. If it has gone by then, nothing happens.
        QMetaObject::invokeMethod(
            &m_context,
            [this, ending, alive = QPointer(client)] {
                if (alive)
                    endConnection(alive, ending);
            },
            Qt::QueuedConnection);
    });
    return *client;
}

void GatewayServer::stirred(int handle)
{
    if (m_stirredLately.empty() && m_heardLately.add(m_clock.elapsed()) <= mostHeardInAMoment)
        return hear(handle);
    m_stirredLately.push_back(handle);
    if (!m_hearStirred.isRunning())
        m_hearStirred.startOnce(std::chrono::ceil<Milliseconds>(
            std::chrono::duration<double>(m_heardLately.since + momentSeconds - m_clock.elapsed())));
}

void GatewayServer::hear(int handle)
{
    const auto found = std::ranges::find(m_waiting, handle, &GatewayClient::handle);
    if (found == m_waiting.end())
        return;
    // Hearing it may let it in, and then every other waiting one goes.
    m_watch.forget(handle);
    if ((*found)->hear())
        m_watch.watch(handle);
}

void GatewayServer::hearStirred()
{
    while (!m_stirredLately.empty() && m_heardLately.add(m_clock.elapsed()) <= mostHeardInAMoment) {
        const int handle = m_stirredLately.front();
        m_stirredLately.pop_front();
        hear(handle);
    }
    if (!m_stirredLately.empty())
        m_hearStirred.startOnce(moment);
}

std::size_t GatewayServer::Tally::add(double now)
{
    if (now - since >= momentSeconds) {
        since = now;
        count = 0;
    }
    return ++count;
}

void GatewayServer::stopCounting(const GatewayClient* client)
{
    const auto found = m_holding.find(client->source());
    if (found != m_holding.end() && --found->second == 0)
        m_holding.erase(found);
}

void GatewayServer::penalise(const std::string& source)
{
    m_refusals.add(source, m_clock.elapsed());
}

std::optional<double> GatewayServer::pausedUntil(const std::string& source) const
{
    const double now = m_clock.elapsed();
    const auto since = m_refusals.since(source, now);
    return since && *since < pauseSeconds ? std::optional(now + pauseSeconds - *since) : std::nullopt;
}

void GatewayServer::refuseSilent(const HeldConnections::Connection& held)
{
    sendRefusal(held.handle);
    m_status.log.refused(connectionLogStamp(m_clock), clientAddress(held.peer));
    penalise(held.source);
    m_closings.close(held.handle);
}

void GatewayServer::countHeldBack()
{
    if (m_heldLately.add(m_clock.elapsed()) == mostHeldInAMoment && !m_hearAgain.isRunning()) {
        m_listener.pause();
        m_hearAgain.startOnce(moment);
    }
}

void GatewayServer::retire(const GatewayClient* client)
{
    const auto found = std::ranges::find(m_waiting, client, &std::unique_ptr<GatewayClient>::get);
    if (found == m_waiting.end())
        return;
    const int handle = (*found)->takeDescriptor();
    if (handle < 0)
        return;
    m_waiting.erase(found);
    // One refused for its silence is still watched.
    m_watch.forget(handle);
    m_closings.close(handle);
    m_closings.keepTo(heldRoom(m_capacity(), m_held.size()));
}

void GatewayServer::acceptFailed(const std::string& reason)
{
    // The descriptors may have been limited below what the gateway holds: what is beyond its places now goes,
    // and what waits for its refusal holds descriptors that the next accept may need.
    shed(m_capacity());
    m_closings.refuseNow();
    if (!std::exchange(m_acceptFailing, true))
        m_status.log.add(concat(connectionLogStamp(m_clock), " Could not accept a connection: ", reason));
    m_status.lblTCPConnected = LampColour::Red;
    m_status.Stat(concat("Could not accept a connection: ", reason, ". Trying again..."));
    m_acceptAgain.startOnce(1s);
}

/// The places are shared out as for newcomers, the oldest of the source that holds most going first.
void GatewayServer::shed(const Capacity& capacity)
{
    while (m_waiting.size() > capacity.waiting && (makeRoom({}) || turnAwayOldestOf({})))
        ;
    m_held.keepTo(capacity.held);
}

void GatewayServer::acceptAgain()
{
    // If the system still has no descriptor to give, the listener fails again, and this comes round again.
    // If it has nothing to give, the spell is over all the same.
    m_listener.resume();
    if (std::exchange(m_acceptFailing, m_acceptAgain.isRunning()) && !m_acceptFailing)
        showListening();
}

void GatewayServer::showListening()
{
    if (m_client || !m_listener.isListening() || m_acceptFailing)
        return;
    if (m_waiting.empty())
        m_status.txtRemIP = "";
    m_status.lblTCPConnected = LampColour::Yellow;
    m_status.Stat("Server Listening");
}

void GatewayServer::admit(const GatewayClient* client)
{
    const auto found = std::ranges::find(m_waiting, client, &std::unique_ptr<GatewayClient>::get);
    if (found == m_waiting.end())
        return;
    stopCounting(client);
    m_client = std::move(*found);
    m_listener.close();
    m_acceptAgain.stop();
    m_hearAgain.stop();
    m_held.clear();
    m_closings.refuseNow();
    m_waiting.clear();
    m_holding.clear();
    m_stirredLately.clear();
    m_hearStirred.stop();
}

void GatewayServer::endConnection(const GatewayClient* client, GatewayClient::Ending ending)
{
    // One that hangs up before it has given the password waits as a refused one does, though nothing was
    // checked, so that hanging up at once is no quicker way to try again.
    if (client->awaitsPassword()) {
        stopCounting(client);
        penalise(client->source());
    }
    if (client == m_client.get()) {
        TCPListen();
        if (ending == GatewayClient::Ending::ClosedByClient)
            m_status.log.add("Connection Closed");
        return;
    }
    // One that never gave the password is not logged when it goes: its refusal, if any, says enough.
    std::erase_if(m_waiting, [client](const auto& waiting) { return waiting.get() == client; });
    showListening();
}

void GatewayServer::SerialComm_OnComm()
{
    m_status.lblRX.flash();
    if (!m_client || !m_client->SendToClients())
        m_port.discardInput();
}

} // namespace orvandel
