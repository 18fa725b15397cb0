// The program and the gateway on two computers, as users have them: the network between them delays each
// way, and the program's start asks for the link in any of the ways that it can.

#include "gateway/Gateway.h"
#include "platform/SystemSerialPort.h"
#include "platform/Text.h"
#include "support/DelayingProxy.h"
#include "support/Fakes.h"
#include "support/PseudoTerminal.h"
#include "support/RunningProgram.h"
#include "support/Widgets.h"

#include <QPushButton>
#include <QTcpServer>
#include <QTest>

namespace orvandel {
namespace {

using namespace std::chrono_literals;

enum class Asking { AutoConnect, StartupMacro, Both, TwiceInARow };

struct Row {
    std::chrono::milliseconds delay;
    Asking asking;
    /// How long the gateway seems to stop as it answers the password.
    std::chrono::milliseconds stall = 0ms;
};

std::string nameOf(const Row& row)
{
    constexpr std::string_view names[] = {"auto-connect", "the start-up macro's !CONN ON", "both",
                                          "two !CONN ON in a row"};
    return concat(names[int(row.asking)], ", ", std::to_string(row.delay.count()), " ms each way");
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::Any);
    return probe.serverPort();
}

/// One start of the real program, against a gateway of its own on a device of its own.
class Start {
public:
    Start(Clock& clock, const Row& row)
        : gateway(devicePort, gatewayStore, clock, gatewayPrompts)
    {
        const quint16 gatewayPort = freePort();
        gateway.settings.cboCom = device.path();
        gateway.settings.txtLocalPort = std::to_string(gatewayPort);
        press("cmdConnect");
        press("cmdListen");
        if (row.delay > 0ms || row.stall > 0ms)
            proxy.emplace(gatewayPort, row.delay, row.stall);

        const bool autoConnect = row.asking == Asking::AutoConnect || row.asking == Asking::Both;
        const bool macro = row.asking != Asking::AutoConnect;
        program.home.write("Orvandel/OrvandelV3.conf",
                           concat("[settings]\nSER_TCP=TCP\nIP=127.0.0.1\nPortnum=",
                                  std::to_string(proxy ? proxy->port() : gatewayPort), "\nEcho_On=False\n",
                                  "AutoConnect=", autoConnect ? "True" : "False",
                                  "\nStartup=", macro ? "True" : "False", "\n"));
        program.folder.write("Macro/startup.vqm", row.asking == Asking::TwiceInARow
                                                      ? "INIT:\r!CONN ON\r!CONN ON\rENDMAC\r"
                                                      : "INIT:\r!CONN ON\rENDMAC\r");
        program.start();
    }

    bool isConnected() const { return *gateway.status.lblTCPConnected == LampColour::Green; }

    /// The gateway's connection log and status line.
    std::string story() const
    {
        std::string text;
        for (const auto& entry : gateway.status.log.entries())
            text += entry.text + '\n';
        return text + *gateway.status.lblStatus;
    }

    std::vector<std::string> refusals() const
    {
        std::vector<std::string> found;
        for (const auto& entry : gateway.status.log.entries()) {
            if (entry.text.find("PW Failed") != std::string::npos)
                found.push_back(entry.text);
        }
        return found;
    }

    PseudoTerminal device;

private:
    void press(const QString& button) { child<QPushButton>(gateway.window, button).click(); }

    TemporaryFolder folder;
    SettingsStore gatewayStore{folder / "gateway.conf"};
    FakePrompts gatewayPrompts;
    SystemSerialPort devicePort;
    Gateway gateway;
    std::optional<DelayingProxy> proxy;
    RunningProgram program;
};

TEST(OverANetwork, TheProgramEndsConnectedHoweverItsStartAsksForTheLink)
{
    SystemClock clock;
    std::vector<Row> rows;
    for (const auto delay : {0ms, 5ms, 30ms, 100ms}) {
        for (const auto asking :
             {Asking::AutoConnect, Asking::StartupMacro, Asking::Both, Asking::TwiceInARow})
            rows.push_back({delay, asking});
    }
    // The rows run side by side, since each start takes a while.
    std::vector<std::unique_ptr<Start>> starts;
    for (const auto& row : rows)
        starts.push_back(std::make_unique<Start>(clock, row));
    eventually(
        [&] { return std::ranges::all_of(starts, [](const auto& start) { return start->isConnected(); }); },
        20s);
    // Long enough for any connection that the start asks for after the first.
    QTest::qWait(3000);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(nameOf(rows[row]));
        Start& start = *starts[row];
        EXPECT_TRUE(start.isConnected()) << start.story();
        EXPECT_EQ(start.refusals(), std::vector<std::string>());
        start.device.write("!SEND [1,+,2]\r");
        EXPECT_EQ(start.device.readLine(), "3");
    }
}

// The program waits ten seconds for the verdict, and then takes the gateway for a plain server; the verdict
// that comes after that has the device's first line right behind it.
TEST(OverANetwork, AGatewayThatStallsAsItLetsTheProgramInLosesNoLine)
{
    SystemClock clock;
    Start start(clock, {.delay = 5ms, .asking = Asking::AutoConnect, .stall = 11s});
    ASSERT_TRUE(eventually([&] { return start.isConnected(); }));
    start.device.write("!SEND [1,+,2]\r");
    EXPECT_EQ(start.device.readLine(), "3");
    start.device.write("!SEND [2,+,2]\r");
    EXPECT_EQ(start.device.readLine(), "4");
}

} // namespace
} // namespace orvandel
