#pragma once

#include "app/State.h"
#include "platform/Timer.h"
#include "support/FakeClock.h"
#include "support/Fakes.h"
#include "support/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvandel {

// Tests that reach beyond the protocol and the shared state include app/Application.h themselves.
class Application;

struct Exchange {
    std::string_view line;
    std::string_view reply;
};

/// The real program, in a folder of its own, with a fake clock, port, desktop and user. It starts after its
/// load sequence, connected and with the echo marker off. No window is shown, and no start-up macro has run.
class Program : public testing::Test {
protected:
    Program();
    ~Program() override;

    /// The device sends `lines` and a CR, and the program handles all that follows from them.
    void send(std::string_view lines);
    /// The same for lines that the program queues itself; this works while disconnected too.
    void queue(std::string_view lines);
    /// Lets time pass, with every timer that falls into it.
    void wait(Milliseconds time);
    /// Lets the program finish what it has begun; no time passes.
    void settle() { wait(0ms); }

    /// What the program has sent since the last call, without the final CR.
    std::string takeSent();
    std::string replyTo(std::string_view lines);
    /// The entries of the log list since the last call.
    std::vector<std::string> takeLog();

    /// Ends the program and starts it again, with the same folder and settings.
    void restart();
    /// The same with the desktop's own boxes or keyring in place of the fakes. They must outlive the
    /// program: a fixture that holds them ends it in its destructor, with end().
    void restartWith(Prompts& boxes, Keyring& keyring);
    void end();

    Application& app() { return *m_application; }
    State& state();

    FakeClock clock;
    FakePrompts prompts;
    FakeShell shell;
    FakeKeyring keyring;
    FakeSerialPort port;
    /// The program folder.
    TemporaryFolder folder;
    /// A folder outside it. Its folder "settings" holds the settings.
    TemporaryFolder elsewhere;

private:
    Prompts* m_boxes = &prompts;
    Keyring* m_keyring = &keyring;
    std::unique_ptr<Application> m_application;
};

} // namespace orvandel
