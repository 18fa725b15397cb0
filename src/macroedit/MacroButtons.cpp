#include "macroedit/MacroButtons.h"

#include "core/FileGuard.h"
#include "core/InputBuffer.h"
#include "core/KeywordTable.h"
#include "core/Reports.h"
#include "macro/Substitution.h"
#include "platform/Number.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"

namespace orvandel {

namespace {

constexpr std::pair<std::string_view, std::string_view> firstButtons[MacroButtons::count] = {
    {"New Plot", "!NEWP"},
    {"Reset Plot", "!RSET"},
    {"Connect", "!CONN ON"},
    {"Disconnect", "!CONN OFF"},
    {"Plot Data On", "!PLOT ON"},
    {"Plot Data Off", "!PLOT OFF"},
    {"Run Start-up Macro", "!MACS"},
    {"Empty", ""},
    {"Empty", ""},
    {"Load Control Menu", "!BUTL buttons\\Control.btn"},
    {"Load Config Menu", "!BUTL buttons\\Config.btn"},
    {"Load Plot Menu", "!BUTL buttons\\plots.btn"},
    {"Test Data", "!MACR wizards\\randomdata(CR)"
                  "!MACR wizards\\randomdata(CR)"
                  "!MACR wizards\\randomdata(CR)"
                  "!MACR wizards\\randomdata(CR)"
                  "!MACR wizards\\randomdata(CR)"},
};

} // namespace

MacroButtons::MacroButtons(const Needs& needs)
    : m_needs(needs)
{
    macbuttonload();
}

void MacroButtons::addInstructions(InstructionTable& table)
{
    table.add("BUTC", [this](Argument a) { define(a); });
    table.add("BUTL", [this](Argument a) {
        openBTN(m_needs.folder.macro(concat(trim(replaceAll(upper(a.text()), ".BTN", "")), ".btn")));
    });
}

/// index,caption,code
void MacroButtons::define(Argument argument)
{
    const Fields fields = argument.fields();
    const auto failure = [&] { return concat("Error in macro button definition ", argument.text()); };
    const auto index = failingAs(failure, [&] {
        if (fields.size() < 2)
            throw Error::invalidArgument();
        return toIndex(leadingNumber(m_needs.substitution.substituted(fields[0])), count);
    });
    captions[index] = std::string(fields[1]);
    macButtonCode[index] = std::string(fields.rest(2));
}

std::string MacroButtons::definitions() const
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text +=
            concat("!BUTC ", signPositionText(double(i)), ',', *captions[i], ',', *macButtonCode[i], lineEnd);
    return text;
}

std::string MacroButtons::shownCaption(std::size_t index) const
{
    const std::string& caption = *captions.at(index);
    return trim(caption).empty() ? std::to_string(index) : caption;
}

void MacroButtons::cmdMacButton_Click(std::size_t index)
{
    m_needs.reports.attempt([&] { m_needs.rawdatain.QueueFront(*macButtonCode.at(index)); });
}

void MacroButtons::macbuttonload()
{
    const auto stored = m_needs.store.section("Buttons");
    for (std::size_t i = 0; i < count; ++i) {
        captions[i] = stored.get("Cap" + std::to_string(i), firstButtons[i].first);
        macButtonCode[i] = stored.get("code" + std::to_string(i), firstButtons[i].second);
    }
}

void MacroButtons::cmdDefSet_Click()
{
    if (!m_needs.prompts.ask("Save these settings as default?"))
        return;
    const auto stored = m_needs.store.section("Buttons");
    for (std::size_t i = 0; i < count; ++i) {
        stored.save("Cap" + std::to_string(i), *captions[i]);
        stored.save("code" + std::to_string(i), *macButtonCode[i]);
    }
    m_needs.prompts.warnOfFailure([&] { m_needs.store.flush(); });
}

void MacroButtons::cmdDefLoad_Click()
{
    if (m_needs.prompts.ask("Load default settings?"))
        macbuttonload();
}

void MacroButtons::cmdStandard_Click()
{
    if (const auto path = chooseFile(FileBox::Purpose::Open, "Load Buttons"))
        m_needs.reports.attempt([&] { openBTN(resolvePath(*path)); });
}

void MacroButtons::cmdSetButtons_Click()
{
    if (const auto path = chooseFile(FileBox::Purpose::Save, "Save Buttons"))
        m_needs.prompts.warnOfFailure([&] { writeFile(*path, definitions()); });
}

void MacroButtons::openBTN(const std::string& path)
{
    const auto text = failingAs([&] { return "Button file does not exist " + path; },
                                [&] { return readFile(m_needs.guard.readable(path), m_needs.guard); });
    m_needs.rawdatain.QueueFront(withLineEnds(text, "\r"));
    m_needs.rawdatain.makeRoom();
}

std::optional<std::string> MacroButtons::chooseFile(FileBox::Purpose purpose, std::string title) const
{
    return m_needs.prompts.chooseFile({
        .purpose = purpose,
        .title = std::move(title),
        .path = m_needs.folder.macro("buttons"),
        .filter = "Button Macros (*.btn *.BTN);;Macro Text (*.txt *.TXT);;All Files (*)",
        .defaultExtension = "btn",
    });
}

} // namespace orvandel
