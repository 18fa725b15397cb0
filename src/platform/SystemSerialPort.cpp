#include "platform/SystemSerialPort.h"

#include "platform/Error.h"
#include "platform/HangUp.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/WriteAtOnce.h"

#include <algorithm>
#include <cstring>
#include <span>

#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace orvandel {

namespace {

constexpr std::size_t mostUnsent = 4 << 20;

/// Judged without opening it, since merely opening some devices has an effect.
void requireTerminal(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        throw Error(concat(std::strerror(errno), ": ", path));

    const auto kind = major(status.st_rdev);
    const bool pseudoTerminal = kind >= 136 && kind <= 143;
    const auto number = concat(std::to_string(kind), ':', std::to_string(minor(status.st_rdev)));
    const auto deviceClass = resolvePath("/sys/dev/char/" + number + "/subsystem");
    if (!S_ISCHR(status.st_mode) || !(pseudoTerminal || fileNameOf(deviceClass) == "tty"))
        throw Error("Not a terminal device: " + path);
}

/// Reads what has reached the driver, but not yet the QSerialPort, into `room`, and says how much that was.
/// A short read means that the driver has no more.
std::size_t readFromDriver(int handle, std::span<char> room)
{
    std::size_t done = 0;
    while (done < room.size()) {
        const auto count = ::read(handle, room.data() + done, room.size() - done);
        if (count <= 0)
            break;
        done += std::size_t(count);
    }
    return done;
}

/// The lock file that QSerialPort takes for a device: the first of its folders that can be read and either
/// holds the file or can take it.
std::string lockFileOf(const std::string& path)
{
    std::string name = path.starts_with("/dev/") ? path.substr(5) : std::string(fileNameOf(path));
    std::ranges::replace(name, '/', '_');
    for (const char* folder : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp",
                               "/var/tmp", "/var/lock/lockdev", "/run/lock"}) {
        const auto file = concat(folder, "/LCK..", name);
        if (access(folder, R_OK) == 0 && (access(file.c_str(), F_OK) == 0 || access(folder, W_OK) == 0))
            return file;
    }
    return {};
}

/// Says why the port did not open: first of all, where a lock file holds it, which file that is.
[[noreturn]] void failToOpen(const QSerialPort& port, const std::string& path)
{
    const auto lock = lockFileOf(path);
    if (port.error() == QSerialPort::PermissionError && !lock.empty() && access(lock.c_str(), F_OK) == 0)
        throw PortLocked(concat("The port ", path, " is locked by the file ", lock, " (",
                                toBytes(port.errorString()), ")"));
    throw Error(concat(toBytes(port.errorString()), ": ", path));
}

void configure(QSerialPort& port, const SerialSettings& settings)
{
    const double baud = parseNumber(settings.baud).value_or(0);
    const double bits = parseNumber(settings.bits).value_or(0);
    const double stopBits = parseNumber(settings.stopBits).value_or(0);
    const std::string parity = upper(trim(settings.parity));
    static const std::map<std::string, QSerialPort::Parity> parities = {{"N", QSerialPort::NoParity},
                                                                        {"E", QSerialPort::EvenParity},
                                                                        {"O", QSerialPort::OddParity},
                                                                        {"M", QSerialPort::MarkParity},
                                                                        {"S", QSerialPort::SpaceParity}};
    if (baud < 1 || baud > 1e8 || bits < 5 || bits > 8 || stopBits < 1 || stopBits > 2 ||
        !parities.contains(parity))
        throw Error(concat("Unsupported port settings: ", settings.baud, ',', settings.parity, ',',
                           settings.bits, ',', settings.stopBits));

    port.setBaudRate(toInt32(baud));
    port.setDataBits(QSerialPort::DataBits(toInt32(bits)));
    port.setParity(parities.at(parity));
    // A UART has one switch for the long stop, which is 1.5 bits after five data bits and 2 otherwise.
    port.setStopBits(stopBits > 1 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port.setFlowControl(settings.hardwareHandshake ? QSerialPort::HardwareControl
                                                   : QSerialPort::NoFlowControl);
}

} // namespace

SystemSerialPort::SystemSerialPort(std::size_t mostWaiting)
    : m_mostWaiting(qint64(mostWaiting))
{
    m_port.setReadBufferSize(m_mostWaiting);
    QObject::connect(&m_port, &QSerialPort::readyRead, [this] {
        reportLineErrors();
        received.notify();
    });
    QObject::connect(&m_port, &QSerialPort::bytesWritten, [this] { sent.notify(); });
    QObject::connect(&m_port, &QSerialPort::errorOccurred, [this](auto error) { handleError(error); });
}

SystemSerialPort::~SystemSerialPort()
{
    m_port.disconnect();
}

void SystemSerialPort::open(const SerialSettings& settings)
{
    close();
    m_leftOver.clear();
    const auto path = devicePath(settings.port);
    requireTerminal(path);
    configure(m_port, settings);
    m_port.setPortName(toQPath(path));
    if (!m_port.open(QIODevice::ReadWrite))
        failToOpen(m_port, path);
    m_name = settings.port;
    applyOutputLines();
    m_port.clear(QSerialPort::Input);
    m_errorCounts = errorCounts();
}

void SystemSerialPort::close()
{
    if (!isOpen())
        return;
    QByteArray unread(128 << 10, Qt::Uninitialized);
    unread.truncate(qsizetype(readFromDriver(m_port.handle(), unread)));
    m_leftOver = m_port.readAll() + unread;
    m_port.flush();
    m_port.close();
    m_lossReason.reset();
}

std::size_t SystemSerialPort::waiting() const
{
    return std::size_t(isOpen() ? m_port.bytesAvailable() : m_leftOver.size());
}

std::string SystemSerialPort::read(std::size_t most)
{
    std::string bytes(std::min(most, waiting()), '\0');
    takeWaiting(bytes);
    return bytes;
}

std::string_view SystemSerialPort::readArrived(std::size_t most)
{
    // The block is kept, so that a stream is copied once on its way through, and never cleared.
    if (m_block.size() < most)
        m_block.resize(most);
    const std::span room(m_block.data(), most);
    std::size_t count = takeWaiting(room);
    if (isOpen())
        count += readFromDriver(m_port.handle(), room.subspan(count));
    return {m_block.data(), count};
}

std::size_t SystemSerialPort::takeWaiting(std::span<char> room)
{
    const std::size_t count = std::min(room.size(), waiting());
    if (count == 0)
        return 0;
    if (isOpen()) {
        m_port.read(room.data(), qint64(count));
        // A full QSerialPort would not read on until it is empty; this makes it do so now that there is room.
        m_port.setReadBufferSize(m_mostWaiting);
    } else {
        std::copy_n(m_leftOver.constData(), count, room.data());
        m_leftOver.remove(0, qsizetype(count));
    }
    return count;
}

void SystemSerialPort::discardInput()
{
    read(waiting());
}

void SystemSerialPort::write(std::string_view bytes)
{
    if (!isOpen())
        throw Error("The port is not open");
    if (unsent() > mostUnsent)
        throw Error("The device is not taking what is sent to it");
    writeAtOnce(m_port, bytes);
}

void SystemSerialPort::setDtr(bool on)
{
    if (std::exchange(m_dtr, on) != on)
        applyOutputLines();
}

void SystemSerialPort::setRts(bool on)
{
    if (std::exchange(m_rts, on) != on)
        applyOutputLines();
}

/// QSerialPort will not set RTS under hardware handshaking, so the driver is asked directly. A
/// pseudo-terminal has no such lines and refuses, which does no harm.
void SystemSerialPort::applyOutputLines()
{
    if (!isOpen())
        return;
    for (const auto& [line, on] : {std::pair(TIOCM_DTR, m_dtr), std::pair(TIOCM_RTS, m_rts)})
        ioctl(m_port.handle(), on ? TIOCMBIS : TIOCMBIC, &line);
}

SerialPort::InputLines SystemSerialPort::inputLines()
{
    int lines = 0;
    if (isOpen())
        ioctl(m_port.handle(), TIOCMGET, &lines);
    return {bool(lines & TIOCM_CAR), bool(lines & TIOCM_DSR), bool(lines & TIOCM_CTS)};
}

std::optional<SystemSerialPort::ErrorCounts> SystemSerialPort::errorCounts() const
{
    serial_icounter_struct counts{};
    if (ioctl(m_port.handle(), TIOCGICOUNT, &counts) != 0)
        return {};
    return ErrorCounts{counts.parity, counts.overrun + counts.buf_overrun, counts.frame};
}

void SystemSerialPort::reportLineErrors()
{
    if (!m_errorCounts)
        return;
    const auto earlier = *m_errorCounts;
    const auto counts = errorCounts().value_or(earlier);
    m_errorCounts = counts;
    if (counts.parity != earlier.parity)
        lineError.notify(LineError::Parity);
    if (counts.overrun != earlier.overrun)
        lineError.notify(LineError::Overrun);
    if (counts.framing != earlier.framing)
        lineError.notify(LineError::Framing);
}

void SystemSerialPort::handleError(QSerialPort::SerialPortError error)
{
    const bool readFailed = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (!(readFailed || error == QSerialPort::WriteError) || !isOpen() || m_lossReason)
        return;
    if (readFailed && !hasHungUp(m_port.handle())) {
        // When readArrived() has emptied the driver after the system said there was something to read,
        // QSerialPort's own read finds nothing, takes that for a failure and may stop reading. The device is
        // still there, so the port reads on once QSerialPort has returned.
        m_port.clearError();
        QMetaObject::invokeMethod(
            &m_port, [this] { m_port.setReadBufferSize(m_mostWaiting); }, Qt::QueuedConnection);
        return;
    }
    // QSerialPort is in the middle of a read or write, so it is closed once that has returned.
    m_lossReason = concat("The device has gone: ", m_name);
    QMetaObject::invokeMethod(
        &m_port,
        [this] {
            if (const auto reason = m_lossReason) {
                close();
                lost.notify(*reason);
            }
        },
        Qt::QueuedConnection);
}

} // namespace orvandel
