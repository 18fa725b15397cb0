#pragma once

#include <QObject>
#include <QPointer>
#include <QScopeGuard>

#include <functional>
#include <list>

namespace orvandel {

/// A signal for plain structs and classes. Listeners are called at once, in the order of connection.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Listens until `context` is destroyed.
    void connect(const QObject* context, Listener listener) const
    {
        if (m_depth == 0)
            m_connections.remove_if([](const Connection& c) { return c.isOver(); });
        m_connections.push_back({context, context != nullptr, std::move(listener)});
    }

    /// Listens for good: for a listener that lives as long as anything can notify.
    void connect(Listener listener) const { connect(nullptr, std::move(listener)); }

    void notify(Arguments... arguments) const
    {
        ++m_depth;
        const QScopeGuard leave([this] { --m_depth; });
        for (const Connection& connection : m_connections) {
            if (!connection.isOver())
                connection.listener(arguments...);
        }
    }

private:
    struct Connection {
        QPointer<const QObject> context;
        bool hasContext;
        Listener listener;

        bool isOver() const { return hasContext && !context; }
    };

    // Listening does not change what is listened to, so a const reference is enough for it.
    mutable std::list<Connection> m_connections;
    mutable int m_depth = 0;
};

} // namespace orvandel
