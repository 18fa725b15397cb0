#include "macroedit/MacroDocument.h"

#include "core/Argument.h"
#include "core/Options.h"
#include "platform/Number.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <optional>

namespace orvandel {

namespace {

/// The argument of the last line of `section` that has this keyword, since that one has the last word.
std::optional<Argument> lastArgument(std::string_view section, std::string_view keyword)
{
    std::optional<Argument> argument;
    for (const auto line : splitLines(section)) {
        // The code of a button runs when it is pressed, not with the section.
        const bool definesButton = startsWithNoCase(trimLeft(line), "!BUTC");
        for (const auto piece : definesButton ? std::vector{line} : split(line, "(CR)")) {
            if (startsWithNoCase(trimLeft(piece), keyword))
                argument = Argument(trimLeft(piece).substr(keyword.size()));
        }
    }
    return argument;
}

} // namespace

MacroDocument::MacroDocument(const ProgramFolder& folder, MacroOptions& options)
    : chkNPSU(options.mnuNewPStartup)
    , chkUseA(options.mnuUseA)
    , chkUseM(options.mnuUseMsgs)
    , m_folder(folder)
{
    fileName = untitledName();
    m_saved = contents();
    options.mnuMacTimed.watch(nullptr, [this](bool on) { chkTmrEnable = on; });
    options.mnuMacTimerInt.watch(nullptr, [this](double seconds) { txtTmrInterval = numberText(seconds); });
}

std::string MacroDocument::untitledName() const
{
    return m_folder.macro() + "/Untitled.vqm";
}

void MacroDocument::clear(DayCount today)
{
    show({.header = formatDate(today, "mm-dd-yyyy"), .sections = {}});
    fileName = untitledName();
    macUntitled = true;
    m_saved = contents();
}

void MacroDocument::read(const std::string& path)
{
    show(MacroText::fromFile(readFile(path)));
    fileName = path;
    macUntitled = false;
    readOptions();
    m_saved = contents();
}

void MacroDocument::WriteMac()
{
    std::string written = contents();
    writeFile(fileName, written);
    macUntitled = false;
    m_saved = std::move(written);
}

bool MacroDocument::hasUnsavedChanges() const
{
    return contents() != m_saved;
}

std::string MacroDocument::contents() const
{
    MacroText text{.header = *txtHeader, .sections = {}};
    for (std::size_t i = 0; i < macroSectionCount; ++i)
        text.sections.items[i] = *sections.items[i];
    return text.toFile();
}

void MacroDocument::show(const MacroText& text)
{
    if (text.header)
        txtHeader = *text.header;
    for (std::size_t i = 0; i < macroSectionCount; ++i) {
        if (MacroSection(i) != MacroSection::Buttons)
            sections.items[i] = text.sections.items[i];
    }
}

void MacroDocument::readOptions()
{
    const std::string& init = sections[MacroSection::Init];
    const auto has = [&](std::string_view keyword) { return lastArgument(init, keyword).has_value(); };
    const auto isOn = [&](std::string_view keyword) {
        const auto argument = lastArgument(init, keyword);
        return argument && argument->isOn();
    };
    chkUseA = isOn("!USEA");
    chkUseM = isOn("!USEM");
    chkConnect = isOn("!PLOT");
    chkNPSU = isOn("!NPSU");
    chkTmrEnable = isOn("!USET");
    chkNEWP = has("!NEWP");
    chkPaging = has("@VPG1");
    chkPort = has("!PORT");
    chkButtons = has("!BUTC");
    chkAPER = lastArgument(*sections[MacroSection::Objects], "!APER").has_value();

    const auto interval = lastArgument(init, "!INTT");
    txtTmrInterval = interval ? numberText(typedNumber(interval->text())) : "10";
}

} // namespace orvandel
