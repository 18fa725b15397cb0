#include "gateway/Gateway.h"

#include "platform/SystemSerialPort.h"
#include "support/FakeClock.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/PseudoTerminal.h"
#include "support/Widgets.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace orvandel {

namespace {

std::string freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return std::to_string(probe.serverPort());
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
        client.connectToHost(QHostAddress::LocalHost, quint16(std::stoi(*gateway.settings.txtLocalPort)));
        ASSERT_TRUE(statusBecomes("Accepting Connection"));
    }

    void logIn()
    {
        dial();
        client.write("QUILLBrim");
        ASSERT_EQ(receive(gatewayWelcome.size()), gatewayWelcome);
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

    /// Whether an entry of the connection log begins with `text`.
    bool logHolds(const std::string& text)
    {
        return !child<QListWidget>(gateway.window, "List1")
                    .findItems(QString::fromStdString(text), Qt::MatchStartsWith)
                    .isEmpty();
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
    Gateway gateway{port, store, clock, prompts};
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
    EXPECT_TRUE(logHolds("The device has gone: "));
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
    EXPECT_EQ(child<QListWidget>(gateway.window, "List1").item(1)->text(),
              "12/31/2003 2:05:00 PM127.0.0.1 PW Failed");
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
    EXPECT_EQ(child<QListWidget>(gateway.window, "List1").item(1)->text(),
              "12/31/2003 2:05:10 PM127.0.0.1 PW Failed");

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
            const auto& log = child<QListWidget>(gateway.window, "List1");
            ASSERT_EQ(log.count(), 1);
            EXPECT_THAT(log.item(0)->text().toStdString(), report);
            EXPECT_EQ(*gateway.settings.cboBaud, "9600") << "the gateway runs on its defaults";
        }
        EXPECT_EQ(stateOf(folder / "settings"), before);
    }
}

} // namespace orvandel
