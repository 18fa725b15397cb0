#pragma once

#include "platform/Error.h"
#include "platform/SerialSettings.h"
#include "platform/Signal.h"

#include <string>
#include <string_view>

namespace orvandel {

/// The port is held by another program, or by the lock file that one left behind; the text names the file.
class PortLocked : public Error {
public:
    using Error::Error;
};

/// A serial port. What has been received waits in it, up to a bound, until it is read; beyond the bound
/// the port stops reading from the driver. SystemSerialPort is the real one.
class SerialPort {
public:
    enum class LineError { Parity, Overrun, Framing };

    struct InputLines {
        bool carrierDetect = false;
        bool dataSetReady = false;
        bool clearToSend = false;
    };

    virtual ~SerialPort() = default;

    /// Starts with nothing waiting. Fails with the system's reason.
    virtual void open(const SerialSettings& settings) = 0;
    /// What was waiting can still be read afterwards.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual std::size_t waiting() const = 0;
    virtual std::string read(std::size_t most) = 0;
    /// What is waiting and what has reached the driver since, up to `most`, so that a stream is passed on in
    /// as few pieces as can be. It costs a system call more than read(), and what it returns lasts until the
    /// next call.
    virtual std::string_view readArrived(std::size_t most)
    {
        m_arrived = read(most);
        return m_arrived;
    }
    virtual void discardInput() = 0;

    /// Never blocks: what the device does not take at once waits, in order, behind what waits already. Fails
    /// when the port is closed, or when the device has long stopped taking bytes.
    virtual void write(std::string_view bytes) = 0;
    virtual std::size_t unsent() const = 0;

    /// The output lines keep their state while the port is closed, and on a device that has none.
    virtual void setDtr(bool on) = 0;
    virtual void setRts(bool on) = 0;
    virtual bool dtr() const = 0;
    virtual bool rts() const = 0;
    virtual InputLines inputLines() = 0;

    Signal<> received;
    /// Some of what was waiting to be sent has gone. A write that went at once is not followed by it.
    Signal<> sent;
    Signal<LineError> lineError;
    /// The device has gone, for the reason given, and the port has closed itself.
    Signal<const std::string&> lost;

private:
    std::string m_arrived;
};

} // namespace orvandel
