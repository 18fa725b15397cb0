#include "platform/SystemSerialPort.h"
#include "support/LinkBench.h"
#include "support/PseudoTerminal.h"

namespace orvandel {
namespace {

using namespace std::string_literals;
using namespace testing;

class SerialLink : public LinkBench {
protected:
    SerialLink() { link.connect(); }

    void useRecords(int dataBytes, bool checksum)
    {
        state.inputOptions.mnuUseBinary = true;
        state.inputOptions.lenBinary = dataBytes;
        state.inputOptions.mnuUseChecksum = checksum;
    }
};

TEST_F(SerialLink, OpensWithTheSettingsOfThePortInstruction)
{
    run("!PORT COM 12,4800,7,e,2,2000,0,0,1");
    run("!PORT ,, ,");
    EXPECT_EQ(port.openedWith, SerialSettings());

    state.rawdatain.append("queued");
    state.rawdatain.bracecheck = true;
    run("!CONN ON");
    EXPECT_EQ(port.openedWith, (SerialSettings{"COM 12", "4800", "E", "7", "2", false}));
    EXPECT_EQ(state.rawdatain.queueSize(), 2000);
    EXPECT_EQ(state.rawdatain.size(), 0u);
    EXPECT_FALSE(state.rawdatain.bracecheck);
    EXPECT_FALSE(port.dtr());
    EXPECT_TRUE(port.rts());
    EXPECT_EQ(*link.lblconnected, LampColour::Green);

    run("!PORT /dev/ttyUSB0");
    state.rawdatain.append("queued");
    link.connect(Link::Queue::Keep);
    EXPECT_EQ(port.openedWith.port, "/dev/ttyUSB0");
    EXPECT_THAT(takeLines(), ElementsAre("queued"));

    run("!PORT TCP");
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(link.mnuConnect);
}

TEST_F(SerialLink, AFailureLeavesItClosedAndSaysWhy)
{
    port.refusal = "Permission denied";
    prompts.whileShown = [&] { EXPECT_FALSE(link.mnuConnect); };
    run("!CONN ON");
    clock.advance(0ms);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_THAT(prompts.boxes[0].text, StartsWith("The selected port is not available.Please check"));
    EXPECT_EQ(prompts.boxes[0].detail, "Permission denied");
    EXPECT_THAT(reports.lstLog.lines(), ElementsAre(">14:05:00 Permission denied"));
    EXPECT_EQ(*reports.status, "14:05:00 Permission denied");
    EXPECT_EQ(*link.lblconnected, LampColour::Red);
    EXPECT_EQ(prompts.beeps, 1);

    // Once the port opens, the status line no longer says that it failed.
    port.refusal.clear();
    clock.advance(5s);
    run("!CONN ON");
    EXPECT_EQ(*reports.status, "14:05:05 Connected on COM 1");
    EXPECT_THAT(reports.lstLog.lines(),
                ElementsAre(">14:05:00 Permission denied", "14:05:05 Connected on COM 1"));
}

TEST_F(SerialLink, APortHeldByALockFileIsSaidToBeSoFirst)
{
    port.refusal =
        "The port /dev/ttyUSB0 is locked by the file /run/lock/LCK..ttyUSB0 (Permission error while "
        "locking the device)";
    port.refusalIsLock = true;
    run("!CONN ON");
    clock.advance(0ms);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, port.refusal + ".\nThe selected port is not available.Please check the "
                                                    "selected Port under 'Configuration'");
    EXPECT_THAT(reports.lstLog.lines(), ElementsAre(">14:05:00 " + port.refusal));
}

TEST_F(SerialLink, SendsTextAndBytes)
{
    const auto sentBy = [&](std::string_view line) {
        run(line);
        return std::exchange(port.written, {});
    };
    EXPECT_EQ(sentBy("!SEND 123"), "123|Q|\r");
    EXPECT_EQ(*link.lblTX.colour, LampColour::Red);
    clock.advance(200ms);
    EXPECT_EQ(*link.lblTX.colour, LampColour::Green);
    link.sendRaw("typed");
    EXPECT_EQ(sentBy("!ECHO OFF"), "typed\r");

    const Exchange text[] = {{"!SEND  a b ", "a b\r"}, {"!SEND  ", " \r"}, {"!SEND ", "\r"},
                             {"!BSND 65.9", "A\r"},    {"!BSND A", "A\r"}, {"!BSND 0", ""},
                             {"!BSND 256", ""},        {"!BSND -3", ""}};
    for (const auto& [line, bytes] : text)
        EXPECT_EQ(sentBy(line), bytes) << line;

    useRecords(1, false);
    const Exchange binary[] = {{"!SEND 65", "A"}, {"!SEND 254.5", "\xFE"}, {"!SEND Abc", "65"}};
    for (const auto& [line, bytes] : binary)
        EXPECT_EQ(sentBy(line), bytes) << line;
    EXPECT_THROW(run("!SEND 255.5"), Error);
    EXPECT_THROW(run("!SEND"), Error);

    run("!CONN");
    EXPECT_EQ(sentBy("!SEND 65"), "");
}

TEST_F(SerialLink, ReportsItsLines)
{
    port.lines.clearToSend = true;
    run("!SRTS ON");
    run("!SDTR OFF");
    for (const auto& [name, value] : {std::pair("CTS", -1), {"DSR", 0}, {"CD", 0}, {"RTS", 1}, {"DTR", 0}})
        EXPECT_EQ((*state.values.find(name))().number(), value) << name;
}

TEST_F(SerialLink, DecodesRecordsAndKeepsTheGoodOnesAroundABadOne)
{
    port.deliver("1\0002\r"s);
    EXPECT_THAT(takeLines(), ElementsAre("12"));

    useRecords(3, true);
    port.deliver("\x0C\x00\xFF\x0B\x09\x01\x02"s);
    EXPECT_THAT(takeLines(), ElementsAre("12,0,255"));
    port.deliver("\x03\x06");
    EXPECT_THAT(takeLines(), ElementsAre("1,2,3"));
    EXPECT_THAT(reports.lstLog.lines(), ElementsAre(" Checksum error--9,1,2,-- 3"));
    port.deliver("\x01\x01\x01\x03\x01\x02\x03\x07");
    EXPECT_THAT(takeLines(), ElementsAre("1,1,1"));

    // Leftover bytes outlast neither a change of format nor a reconnect.
    useRecords(2, false);
    port.deliver("\x01\x02\x03\x04\x05");
    EXPECT_THAT(takeLines(), ElementsAre("1,2", "3,4"));
    link.connect();
    port.deliver("\x06\x07");
    EXPECT_THAT(takeLines(), ElementsAre("6,7"));

    reports.lstLog.clear();
    useRecords(0, false);
    port.deliver(std::string(5000, 'x'));
    EXPECT_THAT(takeLines(), IsEmpty());
    EXPECT_THAT(reports.lstLog.lines(), SizeIs(1));
}

TEST_F(SerialLink, ALineErrorCostsOnlyTheLinesThatItTouches)
{
    port.deliver("1\r22");
    port.deliverDamaged("?2\r33", SerialPort::LineError::Parity);
    port.deliver("33\r4\r");
    EXPECT_THAT(takeLines(), ElementsAre("1", "4"));
    EXPECT_THAT(reports.lstLog.lines(), ElementsAre("Parity Error"));
    EXPECT_EQ(*reports.status, "14:05:00:Parity Error, Data Discarded");
}

TEST_F(SerialLink, HandsABacklogOverInSlicesAndHoldsTheDeviceBackMeanwhile)
{
    run("!PORT ,,,,,,1,1,0");
    link.connect();
    for (int line = 0; line < 5000; ++line)
        port.deliver("1,2\r");
    EXPECT_FALSE(port.dtr());
    EXPECT_FALSE(port.rts());

    link.handOver();
    link.unthrottle();
    EXPECT_LT(state.rawdatain.size(), 1500u);
    EXPECT_FALSE(port.dtr() || port.rts());
    EXPECT_THAT(takeLines(), AllOf(SizeIs(5000), Each("1,2")));

    // A macro that never ends does not keep it stopped.
    state.rawdatain.append(std::string(100, 'x'));
    link.unthrottle();
    EXPECT_TRUE(port.dtr() && port.rts());

    port.deliver("1\r");
    link.handOver();
    EXPECT_FALSE(port.rts());
}

TEST_F(SerialLink, DroppingLinesKeepsItsPlaceInTheStream)
{
    port.deliver(std::string(4000, '\r') + "a\rb\r12,3");
    link.dropLines();
    port.deliver("4\r56");
    EXPECT_THAT(takeLines(), ElementsAre("12,34"));
    port.deliver("\rc\r");
    link.mnuClearQue_Click();
    EXPECT_THAT(takeLines(), IsEmpty());

    useRecords(2, false);
    port.deliver("\x01\x02\x03");
    link.dropLines();
    port.deliver("\x04\x05\x06");
    EXPECT_THAT(takeLines(), ElementsAre("3,4", "5,6"));
}

TEST_F(SerialLink, AnUnpluggedDeviceDisconnectsAndWhatItSentIsKept)
{
    PseudoTerminal device;
    SystemSerialPort realPort;
    Link real(needs(realPort));
    real.settings.cboCom = device.path();
    real.connect();
    device.write("1,2\r");
    ASSERT_TRUE(eventually([&] { return real.waiting() == 4; }));

    device.unplug();
    ASSERT_TRUE(eventually([&] { return !real.mnuConnect; }));
    clock.advance(0ms);
    EXPECT_EQ(prompts.boxes.size(), 1u);
    real.handOver();
    EXPECT_THAT(takeLines(), ElementsAre("1,2"));
}

TEST_F(SerialLink, StoresItsDefaultsAndANewPlotGoesBackToThem)
{
    run("!PORT /dev/ttyACM0,115200,7,,,4000,0,1,1");
    link.settings.cmdDefault_Click();
    EXPECT_EQ(store.section().get("Baud"), "-1");
    EXPECT_EQ(store.section().get("Bits"), "3");

    SavedPasswords passwordsAtRestart(store.section(), keyring, prompts);

    const PortSettings restarted(store, passwordsAtRestart, state.rawdatain);
    EXPECT_EQ(restarted.serial(), (SerialSettings{"/dev/ttyACM0", "115200", "N", "7", "1", true}));
    EXPECT_TRUE(restarted.chkRTS_ON && !restarted.chkDTR);
    EXPECT_EQ(keyring.uses, 0);

    run("!PORT COM 2,300,8,,,100000");
    state.rawdatain.append(std::string(9000, 'x'));
    link.settings.reloadLineDefaults();
    EXPECT_EQ(link.settings.serial(), (SerialSettings{"COM 2", "115200", "N", "7", "1", true}));
    EXPECT_THAT(state.rawdatain.queueSize(), AllOf(Gt(9000), Lt(10000)));
}

} // namespace
} // namespace orvandel
