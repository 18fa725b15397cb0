#pragma once

#include <QByteArray>

namespace orvandel {

// A connection that the gateway holds as a bare descriptor, without a socket of Qt's, until it has passed
// the password: reading and sending on it without waiting.

/// What a connection has sent, as far as it has arrived.
struct Arrived {
    QByteArray bytes;
    /// The peer has closed its end, or the connection has failed.
    bool gone = false;
};

/// As much of a password attempt as is read. A password that runs past it is wrong anyway, and the rest is
/// drained with the refusal.
constexpr qsizetype mostAttempt = 256 << 10;

/// Reads what has arrived, up to `most` bytes.
Arrived takeArrived(int handle, qsizetype most);

/// Sends the refusal, with no signal should the peer have gone.
void sendRefusal(int handle);

/// Reads what the peer sent, since closing on unread bytes would reset the connection, and a refusal with
/// it. Whether the peer has hung up.
bool drain(int handle);
void drainAndClose(int handle);

} // namespace orvandel
