#pragma once

#include "app/State.h"
#include "core/FileGuard.h"
#include "core/Reports.h"
#include "files/Files.h"
#include "interp/DataLines.h"
#include "interp/Interpreter.h"
#include "interp/Pump.h"
#include "platform/Keyring.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "settings/Link.h"
#include "settings/UploadSettings.h"
#include "ui/frmMain.h"

namespace orvandel {

/// What the program takes from the computer that it runs on. Tests hand in their own.
struct Environment {
    Clock& clock;
    Prompts& prompts;
    Shell& shell;
    Keyring& keyring;
    SerialPort& SerialComm;
    std::string programFolder;
    std::string settingsFile;
};

/// Owns one of everything, in the order of construction, and connects it.
class Application {
public:
    explicit Application(const Environment& environment);

    const Environment environment;
    ProgramFolder folder;
    SettingsStore store;
    Reports reports;
    State state;
    FileGuard guard;

    Link link;
    UploadSettings upload;
    Files files;
    DataLines dataLines;
    Interpreter interpreter;
    Pump pump;

    frmMain mainWindow;
};

} // namespace orvandel
