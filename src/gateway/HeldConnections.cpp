#include "gateway/HeldConnections.h"

#include "gateway/BareSocket.h"

#include <algorithm>

#include <unistd.h>

namespace orvandel {

std::optional<std::string> givesWay(const std::unordered_map<std::string, std::size_t>& holding,
                                    const std::string& source)
{
    const auto own = holding.find(source);
    const std::size_t newcomers = (own == holding.end() ? 0 : own->second) + 1;
    const auto most = std::ranges::max_element(holding, {}, [](const auto& held) { return held.second; });
    if (most == holding.end() || (most->second <= newcomers && newcomers == 1))
        return std::nullopt;
    return most->second <= newcomers ? source : most->first;
}

HeldConnections::HeldConnections(Needs needs)
    : m_needs(std::move(needs))
    , m_watch([this](int handle) { stirred(handle); })
    , m_due(m_needs.clock, [this] { hearDue(); })
{
}

HeldConnections::~HeldConnections()
{
    for (const auto& held : m_held)
        drainAndClose(held.handle);
}

void HeldConnections::hold(int handle, const QHostAddress& peer, std::string source, std::size_t most)
{
    if (m_held.size() >= std::max<std::size_t>(most, 1) && !makeRoomFor(source))
        return m_needs.closings.refuse(handle);
    if (!m_watch.watch(handle))
        return m_needs.closings.refuse(handle);
    ++m_bySource[source];
    m_byHandle[handle] =
        m_held.insert(m_held.end(), {handle, peer, std::move(source), m_needs.clock.elapsed()});
    schedule();
}

/// As among the connections that wait for their password, a stranger takes room only from himself.
bool HeldConnections::makeRoomFor(const std::string& source)
{
    const auto loser = givesWay(m_bySource, source);
    if (!loser)
        return false;
    auto oldest = std::ranges::find_if(
        m_held, [&loser](const Connection& held) { return held.source == *loser && !held.stirred; });
    if (oldest == m_held.end())
        oldest = std::ranges::find(m_held, *loser, &Connection::source);
    m_needs.closings.refuse(release(oldest).handle);
    return true;
}

void HeldConnections::keepTo(std::size_t most)
{
    while (m_held.size() > most) {
        if (!makeRoomFor({}))
            m_needs.closings.refuse(release(m_held.begin()).handle);
    }
    schedule();
}

void HeldConnections::clear()
{
    ++m_clearings;
    m_due.stop();
    for (const auto& held : std::exchange(m_held, {}))
        m_needs.closings.refuse(held.handle);
    m_byHandle.clear();
    m_bySource.clear();
}

void HeldConnections::stirred(int handle)
{
    const auto found = m_byHandle.find(handle);
    if (found == m_byHandle.end())
        return;
    found->second->stirred = true;
    if (m_needs.pausedUntil(found->second->source))
        schedule();
    else
        hearDue();
}

void HeldConnections::hearDue()
{
    const std::uint64_t clearings = m_clearings;
    // The clock's alarms may ring a little early.
    const double now = m_needs.clock.elapsed() + 0.001;
    const double silent = std::chrono::duration<double>(m_needs.mostSilence).count();
    for (auto held = m_held.begin(); m_clearings == clearings && held != m_held.end();) {
        const auto next = std::next(held);
        if (held->since + silent <= now) {
            m_needs.silent(release(held));
        } else if (held->stirred && !m_needs.pausedUntil(held->source)) {
            auto [attempt, gone] = takeArrived(held->handle, mostAttempt);
            if (gone) {
                // Whatever it said, nobody is left to be let in; and it counts as a connection that ended
                // without the password.
                const Connection left = release(held);
                ::close(left.handle);
                m_needs.left(left);
            } else if (attempt.isEmpty()) {
                held->stirred = false;
                m_watch.watch(held->handle);
            } else {
                m_needs.hear(release(held), attempt);
            }
        }
        held = next;
    }
    if (m_clearings == clearings)
        schedule();
}

void HeldConnections::schedule()
{
    if (m_held.empty())
        return m_due.stop();
    const double now = m_needs.clock.elapsed();
    const double silent = std::chrono::duration<double>(m_needs.mostSilence).count();
    double due = m_held.front().since + silent;
    for (const auto& held : m_held) {
        if (held.stirred)
            due = std::min(due, m_needs.pausedUntil(held.source).value_or(now));
    }
    m_due.startOnce(std::chrono::ceil<Milliseconds>(std::chrono::duration<double>(std::max(due - now, 0.0))));
}

HeldConnections::Connection HeldConnections::release(Held::iterator held)
{
    Connection connection = std::move(*held);
    m_held.erase(held);
    m_watch.forget(connection.handle);
    m_byHandle.erase(connection.handle);
    if (const auto counted = m_bySource.find(connection.source); --counted->second == 0)
        m_bySource.erase(counted);
    return connection;
}

} // namespace orvandel
