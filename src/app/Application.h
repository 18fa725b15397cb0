#pragma once

#include "app/ApplicationFileHost.h"
#include "app/FileTypes.h"
#include "app/State.h"
#include "core/FileGuard.h"
#include "core/Reports.h"
#include "files/Files.h"
#include "interp/Conditionals.h"
#include "interp/DataLines.h"
#include "interp/Interpreter.h"
#include "interp/Pump.h"
#include "macro/MacroEngine.h"
#include "macroedit/MacroEditor.h"
#include "macroedit/frmMacro.h"
#include "objects/PlotObjects.h"
#include "objeditor/ObjectEditor.h"
#include "platform/Keyring.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "plot/MediaPictures.h"
#include "plot/Plot.h"
#include "settings/Configuration.h"
#include "settings/Link.h"
#include "settings/UploadSettings.h"
#include "settings/frmOptions.h"
#include "ui/frmMain.h"

namespace orvandel {

/// What the program takes from the computer that it runs on. Tests hand in their own.
struct Environment {
    Clock& clock;
    Prompts& prompts;
    Shell& shell;
    Keyring& keyring;
    SerialPort& SerialComm;
    /// The program file, which lies in the program folder.
    std::string programPath;
    /// It lies in the folder where the gateway keeps its settings too, and nothing else.
    std::string settingsFile;
};

/// Owns one of everything, in the order of construction, and connects it. Form_Load() sets it going.
class Application {
public:
    explicit Application(const Environment& environment);

    const Environment environment;
    ProgramFolder folder;
    SettingsStore store;
    Reports reports;
    State state;
    FileGuard guard;
    FileTypes fileTypes;

    /// Those of the link and of the upload settings, which share the keyring's answer at the start.
    SavedPasswords passwords;
    Link link;
    UploadSettings upload;
    MacroEngine macros;
    MediaPictures media{folder, guard};
    Plot plot;
    PlotObjects objects;
    Configuration configuration;
    ApplicationFileHost fileHost{*this};
    Files files;
    DataLines dataLines;
    Conditionals conditionals;
    Interpreter interpreter;
    Pump pump;
    MacroEditor macroEditor;

    frmMain mainWindow;
    frmOptions optionsWindow;
    frmMacro macroWindow;
    ObjectEditor objectEditor;

private:
    void addKeywords();
    void connectPump();
};

} // namespace orvandel
