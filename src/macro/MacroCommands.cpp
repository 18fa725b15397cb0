#include "macro/MacroCommands.h"

#include "core/FileGuard.h"
#include "core/Reports.h"
#include "macro/LookupFile.h"
#include "macro/MacroNames.h"
#include "macro/MacroNeeds.h"
#include "macro/MacroTimer.h"
#include "macro/Routines.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

namespace orvandel {

MacroCommands::MacroCommands(const MacroNeeds& needs, Routines& routines, LookupFile& lookupFile,
                             MacroTimer& tmrMac)
    : m_prompts(needs.prompts)
    , m_shell(needs.shell)
    , m_folder(needs.folder)
    , m_store(needs.store)
    , m_guard(needs.guard)
    , m_files(needs.macroFiles)
    , m_options(needs.macroOptions)
    , m_routines(routines)
    , m_lookupFile(lookupFile)
    , m_timer(tmrMac)
{
    needs.instructions.add("EVQT", [this, &reports = needs.reports](Argument) {
        editLookupFile([&reports](const std::string& reason) { reports.ErrLog(reason); });
    });
}

void MacroCommands::mnuMacLoad_Click()
{
    if (const auto path = chooseMacro(FileBox::Purpose::Open, "Run Macro"))
        runAndShow(*path);
}

void MacroCommands::runAndShow(const std::string& path)
{
    if (!editorGivesWay())
        return;
    m_prompts.warnOfFailure([&] {
        m_routines.runFile(path);
        openInEditor.notify(path);
    });
}

void MacroCommands::mnuDefStartupmac_Click()
{
    const auto path = chooseMacro(FileBox::Purpose::Open, "Select Start-Up macro");
    if (!path)
        return;
    m_files.StartUpMacT = upper(shortMacroName(m_folder, *path));
    m_store.section().save("startupmac", *m_files.StartUpMacT);
    if (m_prompts.ask("Start a new plot using this Macro?"))
        mnuRunSU_Click();
}

void MacroCommands::mnuRunSU_Click()
{
    m_prompts.warnOfFailure([this] { m_routines.mnuRunSU_Click(); });
}

void MacroCommands::mnuEditMacro_Click()
{
    const auto path = chooseMacro(FileBox::Purpose::OpenOrCreate, "Edit Macro");
    if (!path || !(isRegularFile(*path) || confirmCreation(*path)))
        return;
    m_prompts.warnOfFailure([&] { edit(*path, warningLater()); });
}

void MacroCommands::mnuLUF_Click()
{
    m_prompts.warnOfFailure([this] { editLookupFile(warningLater()); });
}

void MacroCommands::mnuMacTimerInt_Click()
{
    const auto answer = m_prompts.input({.prompt = "Please enter the timer interval (1-60) in seconds:",
                                         .title = numberText(m_options.mnuMacTimerInt)});
    const auto seconds = parseNumber(answer.value_or(""));
    if (seconds && *seconds >= 0 && *seconds <= MacroTimer::longestInterval)
        m_timer.setInterval(*seconds, signPositionText(*seconds) + "sec ");
}

std::optional<std::string> MacroCommands::chooseMacro(FileBox::Purpose purpose, std::string title)
{
    const auto path = m_prompts.chooseFile({
        .purpose = purpose,
        .title = std::move(title),
        .path = m_folder.macro(m_files.currentFile),
        .filter = macroFileFilter,
        .defaultExtension = "vqm",
    });
    if (path)
        m_files.currentFile = m_files.openedByUser = resolvePath(*path);
    return path;
}

MacroCommands::Failure MacroCommands::warningLater() const
{
    return [&prompts = m_prompts](const std::string& reason) { prompts.warnOf(reason); };
}

void MacroCommands::editLookupFile(const Failure& failedLater)
{
    // An instruction chooses the name, so creating the file is a change like any other.
    const auto path = resolvePath(m_lookupFile.name());
    if (isRegularFile(path) || m_guard.CheckKill(path))
        edit(m_guard.readable(path), failedLater);
}

bool MacroCommands::confirmCreation(const std::string& path)
{
    return m_prompts.ask(concat(path, lineEnd, "This file does not exist. Create it?"));
}

void MacroCommands::edit(const std::string& path, const Failure& failedLater)
{
    // The desktop opens only what exists.
    if (!isRegularFile(path))
        appendToFile(path, lineEnd, m_guard);
    const auto failure = "No text editor could open " + path;
    if (!m_shell.editText(path, [failedLater, failure] { failedLater(failure); }))
        throw Error(failure);
}

} // namespace orvandel
