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

/// Reads what has arrived, up to `most` bytes.
Arrived takeArrived(int handle, qsizetype most);

/// Sends the refusal, with no signal should the peer have gone.
void sendRefusal(int handle);

} // namespace orvandel
