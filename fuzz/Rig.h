#pragma once

#include "support/FakeClock.h"
#include "support/Fakes.h"

#include <QTimer>

#include <memory>

namespace orvandel {

class Application;

/// The whole program for one run, in a new folder, with its main window shown. The user answers No to
/// everything but the plug-ins.
class Rig {
public:
    /// `sandbox` holds the plug-ins and media in "shipped", and gets the folders "program" and "settings".
    explicit Rig(const std::string& sandbox);
    ~Rig();

    /// Plays a line of the protocol, or one of these steps, each of which takes a number:
    /// "#wait" milliseconds, "#paint", "#poke" the panel, choose a "#menu" item, "#size" the window,
    /// "#connect".
    void play(std::string_view line);
    /// Lets the program work. It may be in a loop on purpose, so it gets only so many turns.
    void settle();
    /// Sends data, lets time pass and paints, so that whatever the input left behind is put to use.
    void exercise();

    Application& app() { return *m_application; }
    std::string write(std::string_view name, std::string_view content);

    FakeSerialPort port;

private:
    void paint();
    void poke(std::size_t choice);
    void chooseMenuItem(std::size_t choice);

    std::string m_folder;
    FakeClock m_clock;
    FakePrompts m_prompts;
    FakeShell m_shell;
    FakeKeyring m_keyring;
    std::unique_ptr<Application> m_application;
    /// Closes the menus and dialogs that wait for the user in an event loop of their own.
    QTimer m_dismisser;
};

} // namespace orvandel
