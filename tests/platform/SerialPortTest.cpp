#include "platform/Error.h"
#include "platform/SystemSerialPort.h"
#include "support/Files.h"
#include "support/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <thread>

namespace orvandel {

using namespace std::chrono_literals;

TEST(SerialPort, CarriesBytesBothWaysAndRemembersItsLines)
{
    PseudoTerminal device;
    SystemSerialPort port;
    port.setDtr(true);
    port.open({.port = device.path(), .baud = "115200"});
    port.setRts(true);
    EXPECT_TRUE(port.dtr() && port.rts());

    const std::string bytes("a\0\r\n\xFF", 5);
    device.write(bytes);
    ASSERT_TRUE(eventually([&] { return port.waiting() == bytes.size(); }));
    port.write(port.read(100));
    EXPECT_EQ(device.read(bytes.size()), bytes);
}

TEST(SerialPort, WritesAtOnceWhatNothingWaitsAheadOfAndQueuesTheRestInOrder)
{
    PseudoTerminal device;
    SystemSerialPort port;
    port.open({.port = device.path()});
    port.write("first,");
    EXPECT_EQ(port.unsent(), 0u);

    // More than the terminal holds, so that the rest of it waits, and so does what comes after it.
    const auto block = numbered(1 << 20);
    port.write(block);
    const auto waiting = port.unsent();
    EXPECT_GT(waiting, 0u);
    port.write(",last");
    EXPECT_EQ(port.unsent(), waiting + 5);
    EXPECT_TRUE(device.read(block.size() + 11) == "first," + block + ",last");
    EXPECT_EQ(port.unsent(), 0u);
}

TEST(SerialPort, ReadingWhatHasArrivedTakesWhatTheDriverHoldsAfterWhatWaits)
{
    PseudoTerminal device;
    SystemSerialPort port;
    port.open({.port = device.path()});
    device.write("first,");
    ASSERT_TRUE(eventually([&] { return port.waiting() == 6; }));
    device.write("second");
    // Without the event loop, so that it stays in the driver.
    std::this_thread::sleep_for(50ms);
    ASSERT_EQ(port.waiting(), 6u);
    EXPECT_EQ(port.readArrived(9), "first,sec");
    EXPECT_EQ(port.readArrived(100), "ond");
}

TEST(SerialPort, AWriteToADeviceThatHasGoneIsReportedOnceAndClosesThePort)
{
    for (const bool queued : {false, true}) {
        PseudoTerminal device;
        SystemSerialPort port;
        int losses = 0;
        port.lost.connect([&](const std::string&) { ++losses; });
        port.open({.port = device.path()});
        if (queued)
            port.write(numbered(1 << 20));
        device.unplug();
        port.write("after");
        ASSERT_TRUE(eventually([&] { return !port.isOpen(); })) << queued;
        EXPECT_EQ(losses, 1) << queued;
        EXPECT_THROW(port.write("x"), Error);
    }
}

TEST(SerialPort, RefusesWhatIsNoTerminalAndSettingsThatMakeNoSense)
{
    const TemporaryFolder root;
    const PseudoTerminal device;
    SystemSerialPort port;
    for (const auto& name :
         {root.write("file", ""), root / "missing", std::string("/dev/zero"), std::string("COM 0")})
        EXPECT_THROW(port.open({.port = name}), Error) << name;
    EXPECT_THROW(port.open({.port = device.path(), .baud = "fast"}), Error);
    EXPECT_EQ(devicePath(" COM 12"), "/dev/ttyS11");
}

TEST(SerialPort, AnUnpluggedDeviceClosesThePortAndLosesNothingReceived)
{
    PseudoTerminal device;
    SystemSerialPort port;
    int losses = 0;
    port.lost.connect([&](const std::string&) { ++losses; });
    port.open({.port = device.path()});
    device.write("1,2\r");
    ASSERT_TRUE(eventually([&] { return port.waiting() == 4; }));

    device.unplug();
    ASSERT_TRUE(eventually([&] { return !port.isOpen(); }));
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(port.read(100), "1,2\r");
}

} // namespace orvandel
