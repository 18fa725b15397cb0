#pragma once

#include "files/ActionsAtMax.h"
#include "files/LogPlayer.h"
#include "files/Logs.h"
#include "files/ObjectSection.h"
#include "files/PlotFiles.h"
#include "files/PlotLoader.h"
#include "files/Printing.h"
#include "files/SavedSettings.h"
#include "files/SettingsSection.h"
#include "files/Snapshots.h"
#include "files/Templates.h"

class QDialog;

namespace orvandel {

class MacroEngine;
struct MacroFiles;

/// Owns all that keeps the user's measurements: logs, plot files, snapshots, printing and the player.
/// The commands of the File and Logging menus are those of its parts.
class Files {
public:
    struct Needs {
        FileHost& host;
        Clock& clock;
        Prompts& prompts;
        Shell& shell;
        const ProgramFolder& folder;
        SettingsStore& store;
        FileGuard& guard;
        Reports& reports;
        InputBuffer& rawdatain;
        const InputOptions& inputOptions;
        PlotOptions& plotOptions;
        DisplayOptions& displayOptions;
        MacroOptions& macroOptions;
        FileOptions& fileOptions;
        const WindowOptions& windowOptions;
        Ranges& ranges;
        PlotTime& time;
        History& history;
        ConstantDrawings& constantDrawings;
        Statistics& statistics;
        LineList& lstMsgs;
        const MacroFiles& macroFiles;
        const DataBoxes& dataBoxes;
        Latest& latest;
        MacroEngine& macros;
        Plot& plot;
        const PlotObjects& objects;
        Link& link;
    };

    explicit Files(const Needs& needs);

    void addKeywords(InstructionTable& instructions, ValueTable& values);
    /// To be called whenever the pump has handled all that was waiting.
    void pumpIdle();

    /// Opens the player, unless the link is connected.
    void mnuDatPlayer_Click();

    Logs logs;
    LogPlayer logPlayer;
    SettingsSection settingsSection;
    ObjectSection objectSection;
    PlotLoader loader;
    PlotFiles plotFiles;
    Snapshots snapshots;
    Printing printing;

private:
    Needs m_needs;
    ActionsAtMax m_actionsAtMax;
    Templates m_templates;
    SavedSettings m_savedSettings;
    QPointer<QDialog> m_player;
};

} // namespace orvandel
