#include "app/Application.h"
#include "gateway/Gateway.h"
#include "platform/SystemSerialPort.h"
#include "support/Program.h"
#include "support/PseudoTerminal.h"
#include "support/Widgets.h"

#include <QPushButton>
#include <QTcpServer>

namespace orvandel {
namespace {

using namespace testing;

/// A device, the gateway and the main program, together on loopback.
class RemoteDevice : public Program {
protected:
    RemoteDevice()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::Any);
        const std::string tcpPort = std::to_string(probe.serverPort());
        probe.close();

        gateway.settings.cboCom = device.path();
        gateway.settings.txtLocalPort = tcpPort;
        press("cmdConnect");
        press("cmdListen");
        queue("!PLOT ON\r!PORT TCP,127.0.0.1," + tcpPort);
    }

    void press(const QString& button) { child<QPushButton>(gateway.window, button).click(); }

    bool comesTrue(const std::function<bool()>& condition)
    {
        return eventually([&] {
            settle();
            return condition();
        });
    }

    void connectAndExchange()
    {
        queue("!CONN ON");
        ASSERT_TRUE(comesTrue([&] { return *app().link.lblconnected == LampColour::Green; }));
        exchange(device);
    }

    void exchange(PseudoTerminal& with)
    {
        const std::size_t points = state().history.DatPointer();
        with.write("!SEND [1,+,2]\r42\r");
        ASSERT_TRUE(comesTrue([&] { return state().history.DatPointer() == points + 1; }));
        EXPECT_EQ(with.readLine(), "3");
    }

    SettingsStore gatewayStore{elsewhere / "gateway.conf"};
    FakePrompts gatewayPrompts;
    PseudoTerminal device;
    SystemSerialPort devicePort;
    Gateway gateway{devicePort, gatewayStore, clock, gatewayPrompts};
};

TEST_F(RemoteDevice, IsPlottedAndAnsweredAndEitherEndCanGoAndReturn)
{
    connectAndExchange();

    queue("!CONN OFF");
    ASSERT_TRUE(comesTrue([&] { return *gateway.status.lblStatus == "Server Listening"; }));
    connectAndExchange();

    press("cmdClose");
    ASSERT_TRUE(comesTrue([&] { return !app().link.mnuConnect; }));
    settle();
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("TCP Connection Closed"));
    press("cmdListen");
    connectAndExchange();

    // The device goes; the remote program stays connected and is served by the one that takes its place.
    device.unplug();
    ASSERT_TRUE(comesTrue([&] { return *gateway.status.lblStatus == "Serial Connection Closed"; }));
    PseudoTerminal replacement;
    gateway.settings.cboCom = replacement.path();
    press("cmdConnect");
    EXPECT_EQ(*app().link.lblconnected, LampColour::Green);
    exchange(replacement);
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
}

} // namespace
} // namespace orvandel
