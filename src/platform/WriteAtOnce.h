#pragma once

#include <QAbstractSocket>
#include <QSerialPort>

#include <string_view>

namespace orvandel {

// Qt's devices only append to their buffer on a write, and write on a later turn of the event loop, after
// waking it to watch the descriptor. On a link that answers byte by byte, that turn is most of the round
// trip. These write what the system takes at once, when nothing is queued ahead of it, and queue the rest
// behind it in the device's buffer, so the order holds.
//
// A write that fails is left to the device: everything goes into its buffer, its own write meets the same
// failure on the next turn and reports it as it always has, and no byte is written twice.
//
// The device emits no bytesWritten for what went at once.

void writeAtOnce(QAbstractSocket& socket, std::string_view bytes);
void writeAtOnce(QSerialPort& port, std::string_view bytes);

} // namespace orvandel
