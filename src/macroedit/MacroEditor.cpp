#include "macroedit/MacroEditor.h"

#include "core/InputBuffer.h"
#include "core/Options.h"
#include "core/Reports.h"
#include "macro/MacroEngine.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace orvandel {

namespace {

void ensureFirstLine(EditedText& text, std::string_view instruction)
{
    if (!containsNoCase(*text, instruction))
        text = concat(instruction, lineEnd, *text);
}

} // namespace

MacroEditor::MacroEditor(const Needs& n)
    : document(n.folder, n.macroOptions)
    , buttons({n.prompts, n.folder, n.store, n.guard, n.reports, n.rawdatain, n.macros.substitution})
    , builder({document, buttons, n.folder, n.reports, n.macroOptions, n.variables, n.constantDrawings,
               n.objects, n.settingsSection, n.objectSection})
    , m_needs(n)
{
    n.macros.commands.editorGivesWay = [this] { return mayReplace(); };
    n.macros.commands.openInEditor.connect([this](const std::string& path) { read(path); });
}

void MacroEditor::NewMac()
{
    document.clear(m_needs.clock.now());
}

void MacroEditor::askForNewMac()
{
    if (m_needs.prompts.ask("Start a new macro?") && mayReplace())
        NewMac();
}

void MacroEditor::OpenMac()
{
    const std::string& current = document.fileName;
    const std::string start(document.macUntitled ? folderOf(current) : current);
    if (const auto path = chooseFile(FileBox::Purpose::Open, "Open Macro", start))
        OpenMac(*path);
}

void MacroEditor::OpenMac(const std::string& filetoopen)
{
    if (mayReplace())
        read(filetoopen);
}

void MacroEditor::read(const std::string& path)
{
    m_needs.prompts.warnOfFailure([&] { document.read(m_needs.folder.macro(path)); });
}

bool MacroEditor::SaveMac()
{
    if (document.macUntitled || !hasMacroName())
        return SaveAsMac();
    return m_needs.prompts.warnOfFailure([&] { document.WriteMac(); });
}

bool MacroEditor::SaveAsMac()
{
    const std::string oldName = document.fileName;
    const auto path =
        chooseFile(FileBox::Purpose::Save, "Save Macro", hasMacroName() ? oldName : document.untitledName());
    if (!path)
        return false;
    const bool rebuild =
        m_needs.prompts.ask(concat("The path of the file may have changed.", lineEnd,
                                   "Would you like to rebuild the object macro to update paths?"));
    document.fileName = *path;
    if (rebuild)
        builder.BuildMac();
    if (m_needs.prompts.warnOfFailure([&] { document.WriteMac(); }))
        return true;
    document.fileName = oldName;
    return false;
}

bool MacroEditor::mayReplace()
{
    if (!document.hasUnsavedChanges())
        return true;
    const std::string_view name = fileNameOf(*document.fileName);
    const Answer answer = m_needs.prompts.show({
        .text =
            concat("The macro \"", name, "\" has changes that have not been saved.", lineEnd, "Save them?"),
        .icon = MessageBox::Icon::Question,
        .buttons = MessageBox::Buttons::SaveDiscardCancel,
        .window = "frmMacro",
    });
    return answer == Answer::No || (answer == Answer::Yes && SaveMac());
}

bool MacroEditor::hasMacroName() const
{
    return containsNoCase(*document.fileName, ".VQM") || containsNoCase(*document.fileName, ".TXT");
}

std::optional<std::string> MacroEditor::chooseFile(FileBox::Purpose purpose, std::string title,
                                                   std::string path) const
{
    return m_needs.prompts.chooseFile({
        .purpose = purpose,
        .title = std::move(title),
        .path = std::move(path),
        .filter = macroFileFilter,
        .defaultExtension = "vqm",
    });
}

void MacroEditor::run()
{
    m_needs.rawdatain.dropLines();
    m_needs.reports.attempt([&] { m_needs.macros.routines.runFile(*document.fileName); });
}

void MacroEditor::test(MacroSection section)
{
    EditedText& text = document.sections[section];
    if (section == MacroSection::ConstDraw && document.chkCLRC)
        ensureFirstLine(text, "!CLRC");
    if (section == MacroSection::Variables && document.chkClearVar)
        ensureFirstLine(text, "!CVAR");

    // Left to itself, "(PATH)" would be the folder of whichever macro ran last.
    const auto lines = replaceAll(*text, "(PATH)", folderOf(*document.fileName));
    m_needs.reports.attempt([&] { m_needs.rawdatain.QueueFront(lines); });
    m_needs.rawdatain.makeRoom(100);
}

void MacroEditor::update(MacroSection section)
{
    m_needs.reports.attempt([&] { builder.update(section); });
}

void MacroEditor::runImmediate(std::string_view line)
{
    m_needs.reports.trap("frmMacro txtImmediate_keyDown  ", [&] { m_needs.rawdatain.QueueFront(line); });
}

void MacroEditor::chkTmrEnable_Click(bool on)
{
    m_needs.macroOptions.mnuMacTimed = on;
}

void MacroEditor::cmdTmrSet_Click()
{
    const double seconds = std::clamp(typedNumber(*document.txtTmrInterval), 0.0, 60.0);
    document.txtTmrInterval = numberText(seconds);
    m_needs.macros.tmrMac.setInterval(seconds, numberText(seconds) + " sec");
}

} // namespace orvandel
