// The real program, when things go wrong around it.

#include "platform/Text.h"
#include "platform/TextFile.h"
#include "support/PseudoTerminal.h"
#include "support/RunningProgram.h"

#include <gmock/gmock.h>

namespace orvandel {

namespace {

class Faults : public testing::Test {
protected:
    void SetUp() override
    {
        // Connecting empties the queue, so it is the timer that says when the port is open.
        program.home.write(
            "start.vqm", concat("!ECHO OFF\r!PLOT ON\r!PNTS 20000\r!SAVD ON\r!APDT OFF\r!INTT 0.2\r"
                                "!USET ON\r!PORT ",
                                device.path(), ",9600\r!CONN ON\rENDMAC\r", "TIMER:\r!SEND ready\rENDMAC\r"));
        program.start({"start.vqm"});
        ASSERT_EQ(device.readLine(), "ready");
        device.write("!USET OFF\r");
    }

    void sendValues(int count)
    {
        std::string lines;
        while (count-- > 0)
            lines += m_sent.emplace_back(std::to_string(m_sent.size())) + '\r';
        device.write(lines);
    }

    void awaitProgram()
    {
        device.write("!SEND done\r");
        std::string reply;
        while ((reply = device.readLine()) == "ready") {
        }
        ASSERT_EQ(reply, "done");
    }

    bool hasLoggedAll() const
    {
        const auto log = program.folder.has("Data/SDat.txt") ? program.folder.read("Data/SDat.txt") : "";
        const auto lastField = [](std::string_view record) { return record.substr(record.rfind(',') + 1); };
        return std::ranges::equal(splitLines(log), m_sent, {}, lastField);
    }

    PseudoTerminal device;
    RunningProgram program;

private:
    std::vector<std::string> m_sent;
};

TEST_F(Faults, ADeviceUnpluggedInMidLineLeavesOnlyWholeLinesInTheLog)
{
    sendValues(1000);
    // Written at once, so the half line has arrived when the answer comes.
    device.write("!SEND done\r123");
    while (device.readLine() == "ready") {
    }
    device.unplug();
    EXPECT_FALSE(program.process().waitForFinished(1000));
    EXPECT_TRUE(eventually([&] { return hasLoggedAll(); }));
}

TEST_F(Faults, AProgramKilledWhileItSavesLeavesTheEarlierPlotAndTheLog)
{
    sendValues(10'000);
    device.write("!SAVP kept\r");
    awaitProgram();
    ASSERT_TRUE(eventually([&] { return hasLoggedAll(); }));
    const auto path = program.folder / "Data/kept.plt";
    const auto saved = readFile(path);
    const auto stamp = stampOf(path);

    // From the second save on, nearly every moment lies within one.
    device.write("!FORP 1,1000,!SAVP kept\r");
    ASSERT_TRUE(eventually([&] { return stampOf(path) != stamp; }));
    program.process().kill();
    program.process().waitForFinished();
    EXPECT_TRUE(readFile(path) == saved);
    EXPECT_TRUE(hasLoggedAll());
}

TEST_F(Faults, AFloodIsLoggedWhileAMessageIsLeftOpen)
{
    device.write("!UMSG 0,Nobody is here\r!REQD 1,0,Nor here\r");
    sendValues(50'000);
    awaitProgram();
    EXPECT_TRUE(eventually([&] { return hasLoggedAll(); }));
}

} // namespace

} // namespace orvandel
