// The real program, with a device on a real serial line.

#include "platform/Text.h"
#include "support/PseudoTerminal.h"
#include "support/RunningProgram.h"

#include <gmock/gmock.h>

namespace orvandel {

namespace {

using namespace std::string_view_literals;
using testing::HasSubstr;

TEST(RealProgram, AnswersTextAndBinaryOverASerialLine)
{
    PseudoTerminal device;
    RunningProgram program;
    // Connecting empties the queue, so it is the timer that says when the port is open.
    program.home.write("a [1],(CR).vqm", concat("INIT:\r!INTT 0.2\r!USET ON\r!ECHO OFF\r!PORT ",
                                                device.path(), ",9600\r!PLOT ON\r!CONN ON\rENDMAC\r",
                                                "TIMER:\r!USET OFF\r!SEND ready\rENDMAC\r"));
    program.start({"a [1],(CR).vqm"});
    ASSERT_EQ(device.readLine(), "ready");

    device.write("12,34\r\n56,78\r\n!SEND (AINVAL0),(AINMIN1),[2,*,21]\r\n");
    EXPECT_EQ(device.readLine(), "56,34,42");

    const std::string badInputs[] = {"\x01\xFE!SEND noise\r", std::string(3001, 'x'), "!NOPE\r"};
    for (const auto& bad : badInputs) {
        device.write(bad + "\r!SEND next\r");
        EXPECT_EQ(device.readLine(), "next");
    }

    // In binary mode a number is answered with one byte.
    device.write("!POBJ oAnalog.C=!SEND [(AINVAL0),+,(AINVAL1)]\r!NUMB 2\r!CSUM ON\r!USEB ON\r!SEND 1\r");
    ASSERT_EQ(device.read(1), "\x01");
    device.write("\x0D\x00\x0D"sv);
    EXPECT_EQ(device.read(1), "\x0D");
    device.write("\x05\x06\x63\x14\x1E\x32"sv);
    EXPECT_EQ(device.read(1), "\x32") << "the record after a failed checksum";
    EXPECT_TRUE(program.isRunning());
    EXPECT_THAT(program.folder.read("log.txt"), testing::Not(HasSubstr(">>>")));
}

TEST(RealProgram, LogsAllThatWasSentWhenItIsTerminatedUnderADialog)
{
    constexpr int lines = 20'000;
    PseudoTerminal device;
    RunningProgram program;
    program.home.write("log.vqm", concat("INIT:\r!INTT 0.2\r!USET ON\r!ECHO OFF\r!PORT ", device.path(),
                                         "\r!PLOT ON\r!SAVD ON\r!CONN ON\rENDMAC\r",
                                         "TIMER:\r!USET OFF\r!SEND ready\r!MREQ 0,0,Value,1\rENDMAC\r"));
    program.start({"log.vqm"});
    ASSERT_EQ(device.readLine(), "ready");

    std::string sent = "TCPMsg: a second box\r";
    for (int n = 1; n <= lines; ++n)
        sent += std::to_string(n) + '\r';
    device.write(sent);
    program.process().terminate();
    ASSERT_TRUE(program.process().waitForFinished());
    EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit);
    const auto log = program.folder.read("Data/SDat.txt");
    EXPECT_EQ(std::ranges::count(log, '\n'), lines);
    EXPECT_TRUE(log.ends_with(",20000\r\n"));
}

} // namespace

} // namespace orvandel
