#include "macroedit/MacroBuilder.h"

#include "core/History.h"
#include "core/Reports.h"
#include "core/Variables.h"
#include "files/ObjectSection.h"
#include "files/SettingsSection.h"
#include "macroedit/MacroButtons.h"
#include "macroedit/MacroDocument.h"
#include "objects/PlotObjects.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace orvandel {

namespace {

/// Replaces `folder` where a path begins with it: "/data/" is no part of "/home/data/".
std::string replaceFolder(std::string_view text, std::string_view folder, std::string_view replacement)
{
    constexpr std::string_view beforePath = " ,;=\"')\n";
    std::string result;
    for (std::size_t at; (at = findNoCase(text, folder)) != std::string_view::npos;) {
        result += text.substr(0, at);
        const bool beginsPath = result.empty() || contains(beforePath, result.back());
        result += beginsPath ? replacement : text.substr(at, folder.size());
        text.remove_prefix(at + folder.size());
    }
    return result.append(text);
}

} // namespace

void MacroBuilder::BuildMac()
{
    const auto step = [&](auto&& work) { m_needs.reports.trap("frmmacro buildmac  ", work); };
    if (m_needs.constantDrawings.drawLineCount() > 0)
        step([&] { m_needs.document.sections[MacroSection::ConstDraw] = drawingLines(true); });
    if (hasObjects())
        step([&] { update(MacroSection::Objects); });
    addPlaceholders();
    step([&] { update(MacroSection::Buttons); });
    // Last, since it calls and switches on the sections that are there.
    step([&] { update(MacroSection::Init); });
}

void MacroBuilder::update(MacroSection section)
{
    EditedText& text = m_needs.document.sections[section];
    if (section == MacroSection::Init)
        buildInit();
    else if (section == MacroSection::Objects)
        text = hasObjects() ? objectLines() : "";
    else if (section == MacroSection::Buttons)
        text = folded(m_needs.buttons.definitions());
    else if (section == MacroSection::ConstDraw)
        text = drawingLines(m_needs.document.chkCLRC);
    else if (section == MacroSection::Variables)
        text = variableLines();
}

BuildOptions MacroBuilder::options() const
{
    const MacroDocument& document = m_needs.document;
    BuildOptions options{
        .chkComments = document.chkComments,
        .chkPort = document.chkPort,
        .chkNEWP = document.chkNEWP,
        .chkPaging = document.chkPaging,
        .chkNPSU = document.chkNPSU,
        .chkConnect = document.chkConnect,
        .chkAPER = document.chkAPER,
        .buttons = {},
        .txtObjects = document.sections[MacroSection::Objects],
        .txtDef = document.sections[MacroSection::Default],
        .txtReset = document.sections[MacroSection::Reset],
        .txtTimer = document.sections[MacroSection::Timer],
        .txtdblClick = document.sections[MacroSection::DblClick],
        .txtVariables = document.sections[MacroSection::Variables],
        .txtConstDraw = document.sections[MacroSection::ConstDraw],
    };
    if (document.chkButtons) {
        for (std::size_t i = 0; i < MacroButtons::count; ++i)
            options.buttons.push_back({m_needs.buttons.captions[i], m_needs.buttons.macButtonCode[i]});
    }
    return options;
}

void MacroBuilder::buildInit()
{
    BuildOptions current = options();
    m_needs.document.sections[MacroSection::Init] = folded(m_needs.settingsSection.BuildData(current));
    // Put back only if changed, since putting a text in forgets what the user could undo.
    if (current.txtDef != *m_needs.document.sections[MacroSection::Default])
        m_needs.document.sections[MacroSection::Default] = current.txtDef;
}

void MacroBuilder::addPlaceholders()
{
    const auto add = [&](bool used, MacroSection section, const char* placeholder) {
        EditedText& text = m_needs.document.sections[section];
        if (used && trim(*text).empty())
            text = std::string(placeholder);
    };
    add(m_needs.macroOptions.mnuUseDefault, MacroSection::Default, "'Enter default code");
    add(m_needs.macroOptions.mnuMacReset, MacroSection::Reset, "'Enter reset code");
    add(m_needs.document.chkTmrEnable, MacroSection::Timer, "'Enter timer code");
    add(m_needs.macroOptions.mnuMacClick, MacroSection::DblClick, "'Enter dblClick code");
}

bool MacroBuilder::hasObjects() const
{
    const PlotObjects& objects = m_needs.objects;
    return !objects.objTable.objects().empty() || !objects.oBack.oBackCode.empty() ||
           !objects.oAnalogCode.empty() || !objects.oResetCode.empty() || !objects.PTimer[0].Code.empty() ||
           !objects.PTimer[1].Code.empty();
}

/// Each line of an object's code gets a line of its own, which "(;)" joins to the next when the macro runs.
std::string MacroBuilder::objectLines() const
{
    return replaceAll(folded(m_needs.objectSection.BuildObj(options())), "(ER)", concat("(;)", lineEnd));
}

std::string MacroBuilder::drawingLines(bool clearFirst) const
{
    std::string text = clearFirst ? "!CLRC" : "";
    for (std::string_view line : m_needs.constantDrawings.drawLines()) {
        // Storing a drawing adds a blank, so the line would grow each time it is built and run.
        line.remove_suffix(line.ends_with(' '));
        text += concat(lineEnd, line);
    }
    return folded(text);
}

std::string MacroBuilder::variableLines() const
{
    std::string text = m_needs.document.chkClearVar ? concat("!CVAR", lineEnd) : "";
    for (std::size_t i = 0; i < m_needs.variables.macVarCount; ++i)
        text += concat("!MVAR ", m_needs.variables.macVarNames[i], lineEnd);
    return text;
}

/// Makes paths relative, so that the macro still works when its folder or the program's has moved.
std::string MacroBuilder::folded(std::string_view text) const
{
    const auto result = replaceFolder(replaceAll(text, "\\\\", "\\"), m_needs.folder.media() + '/', "");
    const auto macroFolder = folderOf(*m_needs.document.fileName);
    // The root folder cannot be told from the sign of division.
    return macroFolder.size() > 1 ? replaceFolder(result, macroFolder, "(PATH)") : result;
}

} // namespace orvandel
