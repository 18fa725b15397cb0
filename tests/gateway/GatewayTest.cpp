#include "gateway/Gateway.h"

#include "platform/FrameUpdate.h"
#include "platform/SystemSerialPort.h"
#include "platform/Text.h"
#include "support/FakeClock.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/PseudoTerminal.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <random>

#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvandel {

namespace {

/// One that nothing on any address holds, since the gateway listens on all of them. It lies below the ports
/// that the system gives sockets of their own, so that none of them, of this test or any other program, takes
/// it while a client is in and the gateway does not listen.
std::string freePort()
{
    int ephemeral = 32768;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> ephemeral;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> below(std::max(1024, ephemeral - 10'000),
                                             std::max(1025, ephemeral) - 1);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        QTcpServer probe;
        if (const auto port = quint16(below(random)); probe.listen(QHostAddress::Any, port))
            return std::to_string(port);
    }
    QTcpServer probe;
    probe.listen(QHostAddress::Any);
    return std::to_string(probe.serverPort());
}

/// Someone who does not know the password and keeps trying: each of its connections says `says`, if
/// anything, and as soon as one is refused or dropped it connects anew, leaving the old one to the gateway.
/// Each new connection comes from the next of its addresses.
class Stranger {
public:
    Stranger(quint16 port, std::string says, int connections = 1, std::vector<QHostAddress> sources = {})
        : m_port(port)
        , m_says(std::move(says))
        , m_sources(sources.empty() ? std::vector{QHostAddress("127.0.0.2")} : std::move(sources))
    {
        for (int i = 0; i < connections; ++i)
            dial();
    }

    ~Stranger()
    {
        for (const auto& socket : m_sockets)
            socket->disconnect();
    }

private:
    void dial()
    {
        // Bounded, so that a gateway that refuses at once cannot make this spin for ever.
        if (m_sockets.size() > 20'000)
            return;
        auto* socket = m_sockets.emplace_back(std::make_unique<QTcpSocket>()).get();
        socket->bind(m_sources[m_dialled++ % m_sources.size()]);
        socket->connectToHost(QHostAddress::LocalHost, m_port);
        if (!m_says.empty())
            socket->write(m_says.data(), qint64(m_says.size()));
        const auto again = [this, socket] {
            if (std::exchange(m_redialled[socket], true))
                return;
            // Refused by the system, it waits a moment before it tries again.
            QTimer::singleShot(socket->state() == QAbstractSocket::UnconnectedState ? 1 : 0, &m_context,
                               [this] { dial(); });
        };
        QObject::connect(socket, &QTcpSocket::readyRead, again);
        QObject::connect(socket, &QTcpSocket::disconnected, again);
        QObject::connect(socket, &QTcpSocket::errorOccurred, again);
    }

    quint16 m_port;
    std::string m_says;
    std::vector<QHostAddress> m_sources;
    std::size_t m_dialled = 0;
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
    std::map<QTcpSocket*, bool> m_redialled;
    QObject m_context;
};

/// `count` addresses of the loopback network, none of them the user's.
std::vector<QHostAddress> strangersAddresses(int count)
{
    std::vector<QHostAddress> addresses;
    for (int i = 0; i < count; ++i)
        addresses.emplace_back(
            concat("127.1.", std::to_string(i / 250), '.', std::to_string(i % 250 + 1)).c_str());
    return addresses;
}

/// A connection from `source` that the test holds; it waits until the system has made it.
QTcpSocket& connectFrom(std::vector<std::unique_ptr<QTcpSocket>>& sockets, quint16 port,
                        const char* source = "127.0.0.2")
{
    auto& socket = *sockets.emplace_back(std::make_unique<QTcpSocket>());
    socket.bind(QHostAddress(source));
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(socket.waitForConnected());
    QTest::qWait(20);
    return socket;
}

/// What a bare socket of the test's own receives, once it has `count` bytes or has waited long enough.
std::string receiveOn(int handle, std::size_t count)
{
    std::string received;
    eventually([&] {
        char piece[64];
        const auto taken = ::recv(handle, piece, sizeof piece, MSG_DONTWAIT);
        if (taken > 0)
            received.append(piece, std::size_t(taken));
        return received.size() >= count;
    });
    return received;
}

/// Whether the gateway refuses the connection and closes it.
bool isRefused(QTcpSocket& socket)
{
    return eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; }) &&
           socket.readAll().toStdString() == gatewayRefusal;
}

/// The gateway, connected to a device and listening.
class RunningGateway : public testing::Test {
protected:
    RunningGateway()
    {
        gateway.settings.cboCom = device.path();
        gateway.settings.txtLocalPort = freePort();
        press("cmdConnect");
        press("cmdListen");
    }

    void press(const QString& button) { child<QPushButton>(gateway.window, button).click(); }
    bool statusBecomes(std::string_view text)
    {
        return eventually([&] { return *gateway.status.lblStatus == text; });
    }

    void dial()
    {
        client.abort();
        client.connectToHost(QHostAddress::LocalHost, gatewayPort());
        ASSERT_TRUE(statusBecomes("Accepting Connection"));
    }

    void logIn()
    {
        dial();
        client.write("QUILLBrim");
        ASSERT_EQ(receive(gatewayWelcome.size()), gatewayWelcome);
    }

    quint16 gatewayPort() const { return quint16(std::stoi(*gateway.settings.txtLocalPort)); }

    /// Whether the user, who sends the password `delay` after it connects, is let in; it then leaves.
    bool userGetsIn(std::chrono::milliseconds delay = 0ms)
    {
        QTcpSocket user;
        user.connectToHost(QHostAddress::LocalHost, gatewayPort());
        if (delay > 0ms) {
            eventually([&] { return user.state() == QAbstractSocket::ConnectedState; }, 5s);
            QTest::qWait(int(delay.count()));
        }
        user.write("QUILLBrim");
        eventually(
            [&] {
                return user.bytesAvailable() >= qint64(gatewayWelcome.size()) ||
                       user.state() == QAbstractSocket::UnconnectedState;
            },
            5s);
        const bool welcomed = user.readAll().toStdString() == gatewayWelcome;
        user.disconnectFromHost();
        if (welcomed) {
            EXPECT_TRUE(eventually([&] { return gateway.status.lblTCPConnected != LampColour::Green; }));
        }
        return welcomed;
    }

    std::string receive(std::size_t count)
    {
        eventually([&] { return client.bytesAvailable() >= qint64(count); });
        return client.readAll().toStdString();
    }

    /// Sends from the device until at least `piled` bytes wait in the gateway for the client; how many it
    /// sent.
    std::size_t sendUntilHeldBack(std::string_view bytes, std::size_t piled)
    {
        constexpr std::size_t piece = 64 << 10;
        std::size_t sent = 0;
        for (; port.waiting() < piled && sent < bytes.size(); sent += piece)
            device.write(bytes.substr(sent, piece));
        return sent;
    }

    std::string backUpAndDrain(std::string_view bytes, std::size_t& sent, std::size_t until);

    /// What the connection log shows.
    std::vector<std::string> logShown()
    {
        flushFrameUpdates(gateway.window);
        const auto& list = child<QListWidget>(gateway.window, "List1");
        std::vector<std::string> entries;
        for (int row = 0; row < list.count(); ++row)
            entries.push_back(list.item(row)->text().toStdString());
        return entries;
    }

    /// Whether an entry of the connection log begins with `text`.
    bool logHolds(const std::string& text)
    {
        return std::ranges::any_of(logShown(),
                                   [&](const std::string& entry) { return entry.starts_with(text); });
    }

    bool clientIsDropped()
    {
        return eventually([&] { return client.state() == QAbstractSocket::UnconnectedState; });
    }

    TemporaryFolder folder;
    SettingsStore store{folder / "gateway.conf"};
    FakeClock clock;
    FakePrompts prompts;
    PseudoTerminal device;
    SystemSerialPort port;
    /// As many places as the descriptors allow at each moment, unless a test gives some.
    GatewayServer::Capacity capacity{};
    Gateway gateway{port, store, clock, prompts,
                    [this] { return capacity.waiting > 0 ? capacity : GatewayServer::descriptorCapacity(); }};
    QTcpSocket client;
};

} // namespace

TEST_F(RunningGateway, EveryByteValueCrossesUnchangedBothWays)
{
    // More than either direction may hold, so both have to push back and resume.
    std::string bytes;
    for (int i = 0; i < 1 << 20; ++i)
        bytes += char(i + i / 256);
    logIn();

    client.write(bytes.data(), qint64(bytes.size()));
    QTest::qWait(50);
    EXPECT_LT(port.unsent(), bytes.size() * 3 / 4);
    EXPECT_TRUE(device.read(bytes.size()) == bytes);
    device.write(bytes);
    EXPECT_TRUE(receive(bytes.size()) == bytes);
}

TEST_F(RunningGateway, WhatAClientHeldBackFollowsWithoutWaitingForTheDevice)
{
    logIn();
    // The client stops reading until far more than one read's worth has piled up in the gateway, then takes
    // it all at once.
    client.setReadBufferSize(1);
    const auto bytes = numbered(16 << 20);
    const std::size_t sent = sendUntilHeldBack(bytes, 1 << 20);
    client.setReadBufferSize(0);
    EXPECT_TRUE(receive(sent) == bytes.substr(0, sent));
}

/// The device streams while the client reads nothing, until the gateway and the line are full; then the
/// client reads at full speed while the device goes on in pieces of 4 KiB, until `sent` reaches `until`
/// or the port closes. What the client got.
std::string RunningGateway::backUpAndDrain(std::string_view bytes, std::size_t& sent, std::size_t until)
{
    client.setReadBufferSize(1);
    for (int refused = 0; refused < 300; QTest::qWait(1)) {
        const auto taken = device.offer(bytes.substr(sent, 64 << 10));
        sent += taken;
        refused = taken > 0 ? 0 : refused + 1;
    }
    EXPECT_GT(sent, port.waiting());

    client.setReadBufferSize(0);
    std::string received;
    QElapsedTimer elapsed;
    elapsed.start();
    while (sent < until && port.isOpen() && elapsed.elapsed() < 60'000) {
        sent += device.offer(bytes.substr(sent, std::min<std::size_t>(4 << 10, until - sent)));
        QCoreApplication::processEvents();
        received += client.readAll().toStdString();
    }
    return received;
}

// However the port's reads and the client's writes fall within one turn of the event loop, the port stays
// open and every byte comes through in order.
TEST_F(RunningGateway, AStreamThatBacksUpAndDrainsKeepsThePortAndEveryByte)
{
    logIn();
    const auto bytes = numbered(64 << 20);
    std::size_t sent = 0;
    auto received = backUpAndDrain(bytes, sent, bytes.size());
    EXPECT_TRUE(port.isOpen());
    eventually([&] {
        received += client.readAll().toStdString();
        return received.size() >= sent;
    });
    ASSERT_EQ(received.size(), sent);
    EXPECT_TRUE(received == bytes.substr(0, sent));
}

// The system drops what the line itself still held when its device went, but what the client gets is
// always the stream's beginning, with no piece missing from it.
TEST_F(RunningGateway, ADeviceThatGoesInTheMiddleOfAStreamLeavesTheClientAWholeBeginning)
{
    logIn();
    const auto bytes = numbered(64 << 20);
    std::size_t sent = 0;
    auto received = backUpAndDrain(bytes, sent, 24 << 20);
    device.unplug();
    ASSERT_TRUE(statusBecomes("Serial Connection Closed"));
    QTest::qWait(100);
    received += client.readAll().toStdString();
    ASSERT_GT(received.size(), 16u << 20);
    EXPECT_TRUE(received == bytes.substr(0, received.size()));
}

TEST_F(RunningGateway, AClientThatResetsInTheMiddleOfAWriteIsClosedAndTheNextGetsOnlyNewBytes)
{
    logIn();
    client.setReadBufferSize(1);
    sendUntilHeldBack(numbered(16 << 20), 1);
    // What the client has not read makes its close a reset.
    client.abort();
    ASSERT_TRUE(statusBecomes("Server Listening"));
    EXPECT_TRUE(logHolds("Connection Closed"));

    client.setReadBufferSize(0);
    logIn();
    device.write("fresh");
    EXPECT_EQ(receive(5), "fresh");
}

TEST_F(RunningGateway, AClientHeldBackByTheDeviceIsReleasedWhenThePortClosesOrTheDeviceGoes)
{
    for (const bool unplugged : {false, true}) {
        logIn();
        client.write(QByteArray(2 << 20, 'x'));
        ASSERT_TRUE(eventually([&] { return port.unsent() >= 256 << 10; }));
        if (unplugged)
            device.unplug();
        else
            press("cmdConnect");
        ASSERT_TRUE(eventually([&] { return !port.isOpen(); }));
        client.disconnectFromHost();
        ASSERT_TRUE(statusBecomes("Server Listening")) << unplugged;
        if (!unplugged)
            press("cmdConnect");
    }
    EXPECT_TRUE(logHolds("12/31/2003 2:05:00 PM The device has gone: " + device.path()));
}

TEST_F(RunningGateway, AWrongPasswordGetsOnlyTheRefusalAndNoSecondTry)
{
    gateway.settings.txtpassword = "sesame";
    for (const auto* attempt : {"QUILLBrim", "SESAME", "sesame\r", "ses"}) {
        dial();
        device.write("secret\r");
        ASSERT_TRUE(eventually([&] { return gateway.status.lblRX.colour == LampColour::Red; }));
        client.write(attempt);
        ASSERT_TRUE(statusBecomes("Password Failed!")) << attempt;
        client.write("sesame");
        QTest::qWait(10);
        clock.advance(500ms);
        ASSERT_TRUE(clientIsDropped());
        EXPECT_EQ(client.readAll().toStdString(), gatewayRefusal);
        ASSERT_TRUE(statusBecomes("Server Listening"));
    }
    // The four refusals of one address fold into one entry, with the time of the last.
    EXPECT_THAT(logShown(), testing::ElementsAre(testing::EndsWith("Listening"),
                                                 "12/31/2003 2:05:01 PM127.0.0.1 PW Failed (4 times)"));
}

TEST_F(RunningGateway, ASilentClientIsRefusedAfterTenSecondsAndTheNextGetsIn)
{
    dial();
    clock.advance(9999ms);
    QTest::qWait(20);
    EXPECT_EQ(client.bytesAvailable(), 0);
    clock.advance(1ms);
    EXPECT_EQ(receive(gatewayRefusal.size()), gatewayRefusal);
    EXPECT_EQ(*gateway.status.lblStatus, "Password Failed!");
    clock.advance(500ms);
    ASSERT_TRUE(clientIsDropped());
    ASSERT_TRUE(statusBecomes("Server Listening"));
    EXPECT_EQ(logShown().at(1), "12/31/2003 2:05:10 PM127.0.0.1 PW Failed");

    // One that speaks in time is not cut off later.
    dial();
    clock.advance(9s);
    client.write("QUILLBrim");
    ASSERT_EQ(receive(gatewayWelcome.size()), gatewayWelcome);
    clock.advance(1min);
    client.write("still here");
    EXPECT_EQ(device.read(10), "still here");
    EXPECT_EQ(client.state(), QAbstractSocket::ConnectedState);
}

// Until someone has passed the password, every connection has its own time to speak and its own refusal,
// so a stranger who is refused and tries again at once, or who tries one wrong password after another,
// never keeps the user out.
TEST_F(RunningGateway, AStrangerWhoKeepsTryingNeverKeepsTheUserOut)
{
    for (const auto* says : {"", "wrong"}) {
        Stranger stranger(gatewayPort(), says);
        int welcomed = 0;
        for (int second = 0; second < 30; ++second, clock.advance(1s))
            welcomed += userGetsIn();
        EXPECT_EQ(welcomed, 30) << says;
        press("cmdListen");
    }
}

// However many connections one stranger holds open, and however he reconnects, the user gets in.
TEST_F(RunningGateway, FiftySilentConnectionsHeldOpenHardlyEverKeepTheUserOut)
{
    Stranger strangers(gatewayPort(), "", 50);
    ASSERT_TRUE(eventually([&] { return *gateway.status.lblStatus == "Accepting Connection"; }));
    QTest::qWait(100);
    int welcomed = 0;
    for (int attempt = 0; attempt < 10; ++attempt, clock.advance(1s))
        welcomed += userGetsIn();
    EXPECT_GE(welcomed, 9);
}

// Places are taken from the source that holds most, and there are more of them than strangers can fill from
// a few hundred addresses, so strangers only crowd out themselves, however late the user's password comes.
TEST_F(RunningGateway, StrangersOnOtherAddressesNeverKeepOutAUserWhoAnswersLate)
{
    const struct {
        const char* what;
        int addresses;
        /// Each from an address of its own, or all taking the addresses in turn.
        bool eachItsOwn;
        const char* says;
        int connections;
    } cases[] = {
        {"one silent", 1, true, "", 50},
        {"one with wrong passwords", 1, true, "wrong", 50},
        {"four silent", 4, true, "", 20},
        {"twenty silent, one each", 20, true, "", 1},
        {"a hundred silent, one each", 100, true, "", 1},
        {"two hundred silent, taking two thousand addresses in turn", 2000, false, "", 200},
    };
    for (const auto& [what, addresses, eachItsOwn, says, connections] : cases) {
        std::vector<std::unique_ptr<Stranger>> strangers;
        const auto sources = strangersAddresses(addresses);
        if (eachItsOwn) {
            for (const auto& source : sources)
                strangers.push_back(
                    std::make_unique<Stranger>(gatewayPort(), says, connections, std::vector{source}));
        } else {
            strangers.push_back(std::make_unique<Stranger>(gatewayPort(), says, connections, sources));
        }
        QTest::qWait(200);
        int welcomed = 0;
        for (int attempt = 0; attempt < 10; ++attempt, clock.advance(1s))
            welcomed += userGetsIn(300ms);
        EXPECT_GE(welcomed, 9) << what;
        strangers.clear();
        press("cmdListen");
    }
}

TEST(GatewaySources, AnIPv6AddressCountsByItsSlash64AndAnIPv4OneByItself)
{
    const std::pair<const char*, const char*> cases[] = {
        {"192.0.2.7", "192.0.2.7"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto& [address, source] : cases)
        EXPECT_EQ(sourceOf(QHostAddress(address)), source) << address;
}

TEST_F(RunningGateway, AConnectionClosedToMakeRoomIsRefusedFirstAndTheNextOfItsAddressWaitsForThePause)
{
    capacity = {.waiting = 10, .held = 64};
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (std::size_t i = 0; i < capacity.waiting; ++i)
        connectFrom(sockets, gatewayPort());
    QTcpSocket& oldest = *sockets.front();
    connectFrom(sockets, gatewayPort());
    EXPECT_TRUE(isRefused(oldest));

    // That address has just been refused: the next is heard once its pause is over, and never turned away.
    QTcpSocket& held = connectFrom(sockets, gatewayPort());
    held.write("QUILLBrim");
    QTest::qWait(50);
    clock.advance(499ms);
    QTest::qWait(20);
    EXPECT_EQ(held.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(held.bytesAvailable(), 0);
    clock.advance(1ms);
    ASSERT_TRUE(eventually([&] { return held.bytesAvailable() >= qint64(gatewayWelcome.size()); }));
    EXPECT_EQ(held.readAll().toStdString(), gatewayWelcome);
}

// When every source holds one place, a newcomer from another takes none of them: it is the one refused.
TEST_F(RunningGateway, ATieNeverCostsAnotherSourceItsPlace)
{
    capacity = {.waiting = 4, .held = 64};
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (const char* source : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"})
        connectFrom(sockets, gatewayPort(), source);
    QTcpSocket& newcomer = connectFrom(sockets, gatewayPort(), "127.0.0.6");
    QTest::qWait(50);
    clock.advance(1s);
    EXPECT_TRUE(isRefused(newcomer));
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sockets[i]->state(), QAbstractSocket::ConnectedState) << i;
        EXPECT_EQ(sockets[i]->bytesAvailable(), 0) << i;
    }
}

// A user behind the same address as a stranger gets in once the stranger pauses: after the address's own
// pause, its newest connection takes the place of its oldest.
TEST_F(RunningGateway, ConnectionsLeftOpenFromTheUsersOwnAddressKeepHimOutOnlyForAMoment)
{
    {
        // Its two places taken while a refusal counts against it.
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        QTcpSocket& mistaken = connectFrom(sockets, gatewayPort(), "127.0.0.1");
        mistaken.write("wrong");
        ASSERT_TRUE(eventually([&] { return mistaken.bytesAvailable() > 0; }));
        clock.advance(500ms);
        ASSERT_TRUE(isRefused(mistaken));
        QTcpSocket& oldest = connectFrom(sockets, gatewayPort(), "127.0.0.1");
        connectFrom(sockets, gatewayPort(), "127.0.0.1");
        EXPECT_TRUE(userGetsIn());
        EXPECT_TRUE(isRefused(oldest));
    }
    {
        // Fifty opened at once and left there, with few places.
        capacity = {.waiting = 10, .held = 64};
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < 50; ++i) {
            auto& socket = *sockets.emplace_back(std::make_unique<QTcpSocket>());
            socket.connectToHost(QHostAddress::LocalHost, gatewayPort());
        }
        QTest::qWait(200);
        int welcomed = 0;
        for (int attempt = 0; attempt < 10; ++attempt, clock.advance(1s))
            welcomed += userGetsIn();
        EXPECT_GE(welcomed, 9);
    }
}

// Hanging up or half-closing before the password is no quicker way to try again than being refused, and
// since no password was checked, the log is not told.
TEST_F(RunningGateway, AConnectionThatEndsWithoutThePasswordPausesItsSourceWithoutAWord)
{
    for (const bool halfClosed : {false, true}) {
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        QTcpSocket& leaving = connectFrom(sockets, gatewayPort());
        if (halfClosed)
            ::shutdown(int(leaving.socketDescriptor()), SHUT_WR);
        else
            leaving.disconnectFromHost();
        ASSERT_TRUE(statusBecomes("Server Listening")) << halfClosed;
        QTcpSocket& paused = connectFrom(sockets, gatewayPort());
        EXPECT_NE(*gateway.status.lblStatus, "Accepting Connection") << halfClosed;
        clock.advance(1s);
        // Held until it speaks, and not turned away.
        QTest::qWait(20);
        EXPECT_EQ(paused.state(), QAbstractSocket::ConnectedState) << halfClosed;
        EXPECT_EQ(paused.bytesAvailable(), 0) << halfClosed;
        connectFrom(sockets, gatewayPort());
        EXPECT_TRUE(statusBecomes("Accepting Connection")) << halfClosed;
        sockets.clear();
        ASSERT_TRUE(statusBecomes("Server Listening"));
        clock.advance(10s);
    }
    EXPECT_THAT(logShown(), testing::Not(testing::Contains(testing::HasSubstr("PW Failed"))));
}

// What comes in the pause after a refusal is heard when the pause is over, oldest first; a wrong password
// among it starts a new pause for the rest. Only the passwords checked count as failed.
TEST_F(RunningGateway, ConnectionsInAPauseAreHeardOldestFirstWhenItIsOver)
{
    dial();
    client.write("wrong");
    ASSERT_TRUE(statusBecomes("Password Failed!"));
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (const char* says : {"wrong", "QUILLBrim", "QUILLBrim"})
        connectFrom(sockets, gatewayPort(), "127.0.0.1").write(says);
    QTest::qWait(50);
    for (const auto& socket : sockets)
        EXPECT_EQ(socket->bytesAvailable(), 0);
    clock.advance(500ms);
    ASSERT_TRUE(eventually([&] { return sockets[0]->bytesAvailable() > 0; }));
    EXPECT_EQ(sockets[0]->readAll().toStdString(), gatewayRefusal);
    QTest::qWait(20);
    EXPECT_EQ(sockets[1]->bytesAvailable(), 0);
    clock.advance(500ms);
    ASSERT_TRUE(eventually([&] { return sockets[1]->bytesAvailable() >= qint64(gatewayWelcome.size()); }));
    EXPECT_EQ(sockets[1]->readAll().toStdString(), gatewayWelcome);
    // One at a time: once one is in, the others go.
    EXPECT_TRUE(isRefused(*sockets[2]));
    EXPECT_THAT(logShown(), testing::ElementsAre(testing::EndsWith("Listening"),
                                                 "12/31/2003 2:05:00 PM127.0.0.1 PW Failed (2 times)",
                                                 "12/31/2003 2:05:01 PM127.0.0.1 PW Passed"));
}

// A stranger on the user's own address who connects and hangs up, or sends a wrong password, just slower
// than the pause after it, keeps renewing the pause: the user who connects in it is heard when it ends.
TEST_F(RunningGateway, AStrangerOnTheUsersOwnAddressWhoRenewsThePauseNeverKeepsHimOut)
{
    for (const auto* says : {"", "wrong"}) {
        for (const auto late : {0ms, 1000ms}) {
            int welcomed = 0;
            for (int attempt = 0; attempt < 10; ++attempt) {
                std::vector<std::unique_ptr<QTcpSocket>> strangers;
                const auto strangerActs = [&] {
                    // Once the user is in, nothing listens.
                    auto& stranger = *strangers.emplace_back(std::make_unique<QTcpSocket>());
                    stranger.bind(QHostAddress("127.0.0.1"));
                    stranger.connectToHost(QHostAddress::LocalHost, gatewayPort());
                    if (!stranger.waitForConnected(1000))
                        return;
                    if (*says)
                        stranger.write(says);
                    else
                        stranger.disconnectFromHost();
                    QTest::qWait(20);
                };
                strangerActs();
                clock.advance(200ms);
                QTcpSocket user;
                user.connectToHost(QHostAddress::LocalHost, gatewayPort());
                if (late == 0ms)
                    user.write("QUILLBrim");
                // The stranger comes again each 0.52 s.
                for (auto passed = 200ms; passed < 200ms + late + 600ms; passed += 20ms) {
                    if (passed % 520ms == 0ms)
                        strangerActs();
                    if (passed == 200ms + late && late > 0ms)
                        user.write("QUILLBrim");
                    QTest::qWait(2);
                    clock.advance(20ms);
                }
                eventually([&] { return user.bytesAvailable() >= qint64(gatewayWelcome.size()); }, 1s);
                const bool in = user.readAll().toStdString() == gatewayWelcome;
                welcomed += in;
                strangers.clear();
                if (in) {
                    user.disconnectFromHost();
                    ASSERT_TRUE(statusBecomes("Server Listening")) << *gateway.status.lblStatus;
                }
                clock.advance(10s);
                QTest::qWait(20);
            }
            EXPECT_GE(welcomed, 9) << '"' << says << "\" " << late.count() << " ms late";
        }
    }
}

TEST_F(RunningGateway, TheLogKeepsEveryEntryOfTheUserAndTheDeviceAndFoldsStrangersRefusals)
{
    logIn();
    client.disconnectFromHost();
    ASSERT_TRUE(statusBecomes("Server Listening"));
    device.unplug();
    ASSERT_TRUE(statusBecomes("Serial Connection Closed"));

    // More addresses than keep an entry, one wrong password each, then one address that keeps trying.
    for (int host = 10; host < 10 + 100 + 20; ++host) {
        QTcpSocket stranger;
        stranger.bind(QHostAddress(concat("127.0.0.", std::to_string(host)).c_str()));
        stranger.connectToHost(QHostAddress::LocalHost, gatewayPort());
        stranger.write("wrong");
        // No more passwords are heard in a tenth of a second than a hundred.
        clock.advance(2ms);
        ASSERT_TRUE(eventually([&] { return stranger.bytesAvailable() > 0; }));
    }
    {
        Stranger stranger(gatewayPort(), "wrong", 20);
        const auto refusals = [&] {
            const auto& entries = gateway.status.log.entries();
            const auto found = std::ranges::find(entries, "127.0.0.2", &ConnectionLog::Entry::address);
            return found == entries.end() ? 0 : found->refusals;
        };
        // A wrong password is heard each time the address's pause is over.
        for (int step = 0; step < 5000 && refusals() < 510; ++step, clock.advance(600ms))
            QTest::qWait(2);
    }
    const auto shown = logShown();
    using testing::Contains;
    using testing::HasSubstr;
    EXPECT_THAT(shown, Contains(HasSubstr("127.0.0.1 PW Passed")));
    EXPECT_THAT(shown, Contains("Connection Closed"));
    EXPECT_THAT(shown, Contains("12/31/2003 2:05:00 PM The device has gone: " + device.path()));
    EXPECT_EQ(
        std::ranges::count_if(shown, [](const auto& entry) { return entry.find("PW Failed") != entry.npos; }),
        100);
    const auto folded =
        std::ranges::find_if(shown, [](const auto& e) { return e.find("127.0.0.2 PW Failed") != e.npos; });
    ASSERT_NE(folded, shown.end());
    EXPECT_GE(std::stoi(folded->substr(folded->rfind('(') + 1)), 500) << *folded;
}

// With no descriptor left, the system cannot give the listener a connection. The gateway says so, and takes
// the connection by itself once descriptors are free.
TEST_F(RunningGateway, AFailedAcceptIsReportedAndTheGatewayAcceptsAgainByItself)
{
#ifdef __SANITIZE_ADDRESS__
    // Their check of a pointer opens a pipe, and takes a pointer that it cannot check for a wrong one.
    GTEST_SKIP() << "the sanitizers need descriptors of their own, which this test takes away";
#endif
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit before = limit;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 4096);
    setrlimit(RLIMIT_NOFILE, &limit);
    std::vector<int> filling;
    const int user = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(gatewayPort()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // The system completes the connection by itself; only the gateway's accept needs a descriptor.
    for (int handle; (handle = ::dup(0)) >= 0;)
        filling.push_back(handle);
    const bool connected = ::connect(user, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const bool reported = connected && eventually([&] {
                              return gateway.status.lblStatus->starts_with("Could not accept a connection: ");
                          });
    const bool listening = *gateway.status.lblStatus == "Server Listening";
    for (const int handle : filling)
        ::close(handle);
    setrlimit(RLIMIT_NOFILE, &before);
    ASSERT_TRUE(connected);
    ASSERT_TRUE(reported) << *gateway.status.lblStatus;
    EXPECT_FALSE(listening);
    EXPECT_EQ(gateway.status.lblTCPConnected, LampColour::Red);
    EXPECT_TRUE(logHolds("12/31/2003 2:05:00 PM Could not accept a connection"));

    clock.advance(1s);
    ASSERT_TRUE(statusBecomes("Accepting Connection"));

    // Once the spell is over, a queue that is merely empty is no failure, not even after a connection that
    // is held back unheard: each newcomer is taken at once, and the log is told nothing more.
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    connectFrom(sockets, gatewayPort(), "127.0.0.3").write("wrong");
    ASSERT_TRUE(statusBecomes("Password Failed!"));
    connectFrom(sockets, gatewayPort(), "127.0.0.3");
    connectFrom(sockets, gatewayPort(), "127.0.0.4");
    EXPECT_TRUE(statusBecomes("Accepting Connection"));
    EXPECT_EQ(std::ranges::count_if(
                  logShown(), [](const auto& entry) { return entry.find("Could not accept") != entry.npos; }),
              1);

    ::send(user, "QUILLBrim", 9, 0);
    const std::string welcome = receiveOn(user, gatewayWelcome.size());
    ::close(user);
    EXPECT_EQ(welcome, gatewayWelcome);
}

// Lowered below what the gateway holds, the descriptor limit leaves no room for a newcomer, and none for a
// watch of every connection at once. The gateway goes on hearing what it watches, gives up what the new limit
// leaves no place for, says once that it could not accept, and lets the user in.
TEST_F(RunningGateway, ADescriptorLimitLoweredBelowWhatTheGatewayHoldsStillLetsTheUserIn)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers need descriptors of their own, which this test takes away";
#endif
    const auto descriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    };
    const auto before = descriptors();
    // Bare descriptors of the test's own, so that only the gateway's event loop would watch them.
    constexpr int silent = 300;
    std::vector<int> strangers;
    const sockaddr_in listening{
        .sin_family = AF_INET, .sin_port = htons(gatewayPort()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const sockaddr_in stranger{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(0x7F000002)}};
    for (int i = 0; i < silent; ++i) {
        const int handle = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::bind(handle, reinterpret_cast<const sockaddr*>(&stranger), sizeof stranger);
        ::connect(handle, reinterpret_cast<const sockaddr*>(&listening), sizeof listening);
        strangers.push_back(handle);
        if (i % 10 == 0)
            QTest::qWait(2);
    }
    ASSERT_TRUE(eventually([&] { return descriptors() >= before + 2 * silent; }));
    const int user = ::socket(AF_INET, SOCK_STREAM, 0);

    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit unlimited = limit;
    limit.rlim_cur = 200;
    setrlimit(RLIMIT_NOFILE, &limit);
    const bool connected =
        ::connect(user, reinterpret_cast<const sockaddr*>(&listening), sizeof listening) == 0;
    const bool reported = connected && eventually([&] {
                              return gateway.status.lblStatus->starts_with("Could not accept a connection: ");
                          });
    clock.advance(1s);
    const bool heard = reported && statusBecomes("Accepting Connection");
    ::send(user, "QUILLBrim", 9, 0);
    const std::string welcome = receiveOn(user, gatewayWelcome.size());
    setrlimit(RLIMIT_NOFILE, &unlimited);
    ::close(user);
    for (const int handle : strangers)
        ::close(handle);
    ASSERT_TRUE(connected);
    EXPECT_TRUE(reported) << *gateway.status.lblStatus;
    EXPECT_TRUE(heard) << *gateway.status.lblStatus;
    EXPECT_EQ(welcome, gatewayWelcome);
    EXPECT_EQ(std::ranges::count_if(
                  logShown(), [](const auto& entry) { return entry.find("Could not accept") != entry.npos; }),
              1);
}

// The device reads nothing, so the gateway reads nothing of the client either; its reset is seen all the
// same.
TEST_F(RunningGateway, AClientThatResetsWhileTheDeviceIsStuckIsSeenToGo)
{
    logIn();
    client.write(QByteArray(2 << 20, 'x'));
    ASSERT_TRUE(eventually([&] { return port.unsent() >= 256 << 10; }));
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(int(client.socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    client.abort();
    QTest::qWait(50);
    clock.advance(1s);
    EXPECT_TRUE(statusBecomes("Server Listening"));
    EXPECT_TRUE(logHolds("Connection Closed"));
}

TEST_F(RunningGateway, APortHeldByALockFileSaysSoAndNamesTheFile)
{
    press("cmdConnect");
    auto name = device.path().substr(5);
    std::ranges::replace(name, '/', '_');
    const auto lockPath = "/var/lock/LCK.." + name;
    if (access("/var/lock", W_OK) != 0)
        GTEST_SKIP() << "no lock folder to write";
    QLockFile lock(QString::fromStdString(lockPath));
    ASSERT_TRUE(lock.tryLock());
    press("cmdConnect");
    const auto texts = prompts.takeTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].substr(0, texts[0].find('\n')),
              concat("The port ", device.path(), " is locked by the file ", lockPath,
                     " (Permission error while locking the device)."));
    EXPECT_FALSE(port.isOpen());
}

// The gateway listens on every address of both protocols.
TEST_F(RunningGateway, AUserGetsInOverIPv6AsOverIPv4)
{
    QTcpSocket user;
    user.connectToHost(QHostAddress::LocalHostIPv6, gatewayPort());
    if (!user.waitForConnected(5000))
        GTEST_SKIP() << "this machine has no IPv6 loopback: " << user.errorString().toStdString();
    user.write("QUILLBrim");
    ASSERT_TRUE(eventually([&] { return user.bytesAvailable() >= qint64(gatewayWelcome.size()); }));
    EXPECT_EQ(user.readAll().toStdString(), gatewayWelcome);
    EXPECT_EQ(*gateway.status.txtRemIP, "::1");
}

// Once the user is in, nobody else is: the others waiting are closed, and new ones are refused.
TEST_F(RunningGateway, OnceTheUserIsInTheStrangersWaitingAreClosedAndNoneIsHeard)
{
    QTcpSocket waiting;
    waiting.connectToHost(QHostAddress::LocalHost, gatewayPort());
    ASSERT_TRUE(waiting.waitForConnected());
    logIn();
    EXPECT_TRUE(eventually([&] { return waiting.state() == QAbstractSocket::UnconnectedState; }));
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, gatewayPort());
    EXPECT_TRUE(eventually([&] { return late.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(late.error(), QAbstractSocket::ConnectionRefusedError);

    device.write("for the user");
    EXPECT_EQ(receive(12), "for the user");
    EXPECT_EQ(*gateway.status.lblStatus, "Password Passed");
    EXPECT_EQ(gateway.status.lblTCPConnected, LampColour::Green);
}

TEST_F(RunningGateway, TheTimeLimitCountsFromEachAcceptAndEndsWithItsConnection)
{
    logIn();
    clock.advance(3min);
    client.write("bye");
    client.disconnectFromHost();
    EXPECT_EQ(device.read(3), "bye");
    ASSERT_TRUE(statusBecomes("Server Listening"));

    logIn();
    clock.advance(209s);
    EXPECT_EQ(*gateway.status.lblStatus, "Password Passed");
    clock.advance(1s);
    EXPECT_EQ(receive(1), "TCPMsg:Timeout--Connection closed!!!");
    clock.advance(2s);
    EXPECT_TRUE(clientIsDropped());

    logIn();
    press("cmdClose");
    clock.advance(1h);
    EXPECT_TRUE(clientIsDropped());
    EXPECT_EQ(*gateway.status.lblStatus, "Port Closed");
}

// The box holds minutes; whatever it holds, a connection gets one tick more than four a minute.
TEST_F(RunningGateway, TheTimeLimitTakesAnyText)
{
    const std::pair<const char*, int> cases[] = {{"0", 2}, {"abc", 2}, {"-1", 1}, {" 0.25", 3}};
    for (const auto& [limit, ticks] : cases) {
        gateway.settings.txtIdleTime = limit;
        logIn();
        clock.advance(15s * (ticks - 1));
        QTest::qWait(20);
        EXPECT_EQ(client.bytesAvailable(), 0) << limit;
        clock.advance(15s);
        EXPECT_EQ(receive(1), gatewayTimeoutNotice) << limit;
        clock.advance(2s);
        ASSERT_TRUE(clientIsDropped());
        ASSERT_TRUE(statusBecomes("Server Listening"));
    }
}

TEST_F(RunningGateway, DtrDropsForASecondAndNeverStaysDown)
{
    gateway.settings.chkCycle = true;
    logIn();
    EXPECT_FALSE(port.dtr());
    clock.advance(1s);
    EXPECT_TRUE(port.dtr());

    press("cmdListen");
    logIn();
    press("cmdClose");
    EXPECT_TRUE(port.dtr());
}

TEST_F(RunningGateway, FailuresAreShown)
{
    QTcpServer squatter;
    squatter.listen();
    for (const auto& number : {std::to_string(squatter.serverPort()), std::string("70000")}) {
        gateway.settings.txtLocalPort = number;
        press("cmdListen");
        EXPECT_THAT(*gateway.status.lblStatus, testing::StartsWith("Could not listen"));
        EXPECT_EQ(gateway.status.lblTCPConnected, LampColour::Red);
    }

    device.unplug();
    ASSERT_TRUE(statusBecomes("Serial Connection Closed"));
    // The system may hand the freed terminal's name to a new one at once.
    gateway.settings.cboCom = "/dev/pts/gone";
    press("cmdConnect");
    EXPECT_THAT(prompts.takeTexts(),
                testing::ElementsAre("Could not connect. Please check your configuration"));
}

TEST_F(RunningGateway, TypingABaudRateClosesThePortButChoosingOneDoesNot)
{
    auto& baud = child<QComboBox>(gateway.window, "cboBaud");
    baud.setCurrentIndex(1);
    EXPECT_TRUE(port.isOpen());
    QTest::keyClicks(&baud, "0");
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(child<QPushButton>(gateway.window, "cmdConnect").text(), "Connect");
}

TEST(GatewaySettingsFile, OneThatCannotBeReadIsReportedAndLeftAsItIs)
{
    FakeClock clock;
    FakePrompts prompts;
    FakeSerialPort port;
    for (const auto& spoilt : spoiltSettings()) {
        SCOPED_TRACE(spoilt.what);
        const TemporaryFolder folder;
        const auto path = folder / "settings/QvxServer.conf";
        std::filesystem::create_directory(folder / "settings");
        spoilt.make(path);
        const auto before = stateOf(folder / "settings");
        {
            SettingsStore store(path);
            Gateway gateway(port, store, clock, prompts);
            const auto report = testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(spoilt.reason));
            EXPECT_THAT(*gateway.status.lblStatus, report);
            flushFrameUpdates(gateway.window);
            const auto& log = child<QListWidget>(gateway.window, "List1");
            // Where a file stands in place of its folder, the settings file is not there at all.
            const bool there = spoilt.reason != "Not a directory";
            ASSERT_EQ(log.count(), there ? 2 : 1);
            EXPECT_THAT(log.item(0)->text().toStdString(), report);
            if (there) {
                EXPECT_EQ(log.item(1)->text().toStdString(),
                          "Default password is not known, as the settings file could not be read: no client "
                          "gets in");
            }
            EXPECT_EQ(*gateway.settings.cboBaud, "9600") << "the gateway runs on its defaults";
        }
        EXPECT_EQ(stateOf(folder / "settings"), before);
    }
}

} // namespace orvandel
