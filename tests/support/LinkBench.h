#pragma once

#include "core/Reports.h"
#include "settings/Link.h"
#include "support/Program.h"

namespace orvandel {

/// The link with no pump behind it, so that a test sees the lines that it hands over, and when.
class LinkBench : public testing::Test {
protected:
    LinkBench()
    {
        link.addInstructions(state.instructions);
        link.addValues(state.values);
    }

    Link::Needs needs(SerialPort& SerialComm)
    {
        return {clock,   prompts,         passwords,          SerialComm,    store,
                reports, state.rawdatain, state.inputOptions, state.security};
    }

    void run(std::string_view line)
    {
        (*state.instructions.find(line.substr(1, 4)))(Argument(from(line, 5)));
    }

    /// Hands over all that waits, and takes the complete lines.
    std::vector<std::string> takeLines()
    {
        std::vector<std::string> lines;
        while (link.waiting() > 0)
            link.handOver();
        while (auto line = state.rawdatain.take())
            lines.push_back(line->text);
        return lines;
    }

    FakeClock clock;
    FakePrompts prompts;
    FakeKeyring keyring;
    FakeSerialPort port;
    TemporaryFolder folder;
    SettingsStore store{folder / "settings.conf"};
    SavedPasswords passwords{store.section(), keyring, prompts};
    Reports reports{clock, folder / "log.txt"};
    State state{clock};
    Link link{needs(port)};
};

} // namespace orvandel
