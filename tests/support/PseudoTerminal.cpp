#include "support/PseudoTerminal.h"

#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace orvandel {

bool eventually(const std::function<bool()>& condition, std::chrono::seconds patience)
{
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        QTest::qWait(1);
    }
    return true;
}

std::string numbered(std::size_t count)
{
    std::string bytes;
    bytes.reserve(count + 20);
    for (std::size_t i = 0; bytes.size() < count; ++i)
        bytes.append(std::to_string(i)).push_back(',');
    bytes.resize(count);
    return bytes;
}

PseudoTerminal::PseudoTerminal()
    : m_master(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
{
    unlockpt(m_master);
    m_path = ptsname(m_master);
    m_slave = ::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios mode{};
    tcgetattr(m_slave, &mode);
    cfmakeraw(&mode);
    tcsetattr(m_slave, TCSANOW, &mode);
}

PseudoTerminal::~PseudoTerminal()
{
    unplug();
}

void PseudoTerminal::unplug()
{
    for (int* end : {&m_master, &m_slave}) {
        if (*end >= 0)
            ::close(std::exchange(*end, -1));
    }
}

void PseudoTerminal::write(std::string_view bytes)
{
    EXPECT_TRUE(eventually([&] {
        bytes.remove_prefix(offer(bytes));
        return bytes.empty();
    })) << "the program stopped reading";
}

std::size_t PseudoTerminal::offer(std::string_view bytes)
{
    collect();
    return std::size_t(std::max<ssize_t>(0, ::write(m_master, bytes.data(), bytes.size())));
}

void PseudoTerminal::collect()
{
    char bytes[4096];
    for (ssize_t count; (count = ::read(m_master, bytes, sizeof bytes)) > 0;)
        m_arrived.append(bytes, std::size_t(count));
}

std::string PseudoTerminal::read(std::size_t count)
{
    eventually([&] {
        collect();
        return m_arrived.size() >= count;
    });
    const auto bytes = m_arrived.substr(0, count);
    m_arrived.erase(0, count);
    return bytes;
}

std::string PseudoTerminal::readLine()
{
    const bool arrived = eventually([&] {
        collect();
        return m_arrived.find('\r') != m_arrived.npos;
    });
    if (!arrived)
        return "<nothing>";
    auto line = read(m_arrived.find('\r') + 1);
    line.pop_back();
    return line;
}

} // namespace orvandel
