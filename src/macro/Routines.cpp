#include "macro/Routines.h"

#include "core/InputBuffer.h"
#include "core/Options.h"
#include "core/Reports.h"
#include "core/Statistics.h"
#include "core/Variables.h"
#include "macro/MacroNames.h"
#include "macro/MacroNeeds.h"
#include "macro/MacroSyntax.h"
#include "platform/Number.h"

#include <algorithm>

namespace orvandel {

namespace {

constexpr std::size_t mostMissingFiles = 1000;

std::string withExtension(std::string_view name, std::string_view extension = ".VQM")
{
    const bool hasOne = endsWithNoCase(name, ".VQM") || endsWithNoCase(name, ".TXT");
    return concat(name, hasOne ? "" : extension);
}

/// The name that the macro had before version 3.0.
std::string oldName(std::string_view name, std::string_view extension = ".TXT")
{
    return endsWithNoCase(name, ".VQM") ? concat(name.substr(0, name.size() - 4), extension)
                                        : std::string(name);
}

} // namespace

Routines::Routines(const MacroNeeds& needs)
    : m_folder(needs.folder)
    , m_reports(needs.reports)
    , m_buffer(needs.rawdatain)
    , m_variables(needs.variables)
    , m_files(needs.macroFiles)
    , m_options(needs.macroOptions)
    , m_statistics(needs.statistics)
    , m_time(needs.time)
    , m_cache(needs.clock, needs.guard)
{
    addInstructions(needs);
}

void Routines::addInstructions(const MacroNeeds& needs)
{
    InstructionTable& table = needs.instructions;
    table.add("MACR",
              [this](Argument a) { call(replaceAllNoCase(a.text(), ".TXT", ""), CallForm::Instruction); });
    needs.drawingKeywords.add("MACR", [this](DrawingCall& line) { call(line.arguments, CallForm::Drawing); });
    table.add("MACS", [this](Argument) { mnuRunSU_Click(); });
    table.add("DEFP", [this](Argument a) { m_files.startUpParams = std::string(a.text()); });
    table.add("DEFS", [this](Argument a) {
        m_files.StartUpMac = a.trimmed();
        m_files.currentFile = fullMacroName(m_folder, m_files.StartUpMac);
    });

    MacroOptions& options = needs.macroOptions;
    table.addSwitch("NPSU", options.mnuNewPStartup);
    table.addSwitch("USED", options.mnuUseDefault);
    table.addSwitch("USEA", options.mnuUseA);
    table.addSwitch("USEM", options.mnuUseMsgs);
    table.addSwitch("USEC", options.mnuMacClick);
    table.addSwitch("USER", options.mnuMacReset);
    table.addSwitch("USEP", options.mnuUsePlotMax);
}

void Routines::callDefaultForData(std::string_view line, bool historyLine)
{
    if (!m_options.mnuUseDefault || (m_options.mnuUseA && historyLine))
        return;
    // A default macro still named as before version 3.0 is looked for under its new name first.
    callDefault(replaceAll(upper(m_files.StartUpMac), ".TXT", ""), line, false);
}

void Routines::callDefaultForMessage(std::string_view message)
{
    if (m_options.mnuUseDefault && m_options.mnuUseMsgs && !message.empty())
        callDefault(upper(m_files.StartUpMac), message, m_options.mnuUseA);
}

void Routines::callDefault(std::string_view file, std::string_view parameters, bool countChannels)
{
    const auto trimmedEnd = parameters.substr(0, parameters.find_last_not_of(' ') + 1);
    MacRun(withExtension(file), {.routine = "default", .parameters = trimmedEnd}, countChannels);
}

void Routines::runFile(std::string_view name, std::string_view parameters)
{
    const auto file = isRegularFile(m_folder.macro(name)) ? std::string(name) : withExtension(name);
    m_files.openedByUser = m_folder.macro(file);
    MacRun(m_files.openedByUser, MacParse(upper(trim(parameters))), m_options.mnuUseA);
}

void Routines::mnuRunSU_Click()
{
    m_files.macFileName = replaceAll(upper(*m_files.StartUpMacT), ".TXT", "");
    m_buffer.replace(startUpCall(m_files.macFileName));
}

void Routines::runOnNewPlot()
{
    if (!m_options.mnuNewPStartup)
        return;
    if (!m_buffer.bracecheck)
        m_buffer.dropLines();
    m_buffer.QueueFront(startUpCall(replaceAll(upper(m_files.StartUpMac), ".VQM", "")));
}

std::string Routines::startUpCall(std::string_view file) const
{
    const std::string& parameters = m_files.startUpParams;
    return concat("!MACR ", file, parameters.empty() ? "" : ",", parameters);
}

void Routines::call(std::string_view argument, CallForm form)
{
    // The parameters lose their case and extensions along with the name; stored macros rely on that.
    const auto [file, macCallLine, namesRoutine] = splitCall(replaceAll(upper(argument), ".VQM", ""), form);
    const bool inCurrentFile = namesRoutine && !m_files.macFileName.empty();
    const auto& name = !file.empty() ? file : inCurrentFile ? m_files.macFileName : upper(m_files.StartUpMac);
    MacRun(withExtension(name), MacParse(macCallLine), m_options.mnuUseA);
}

void Routines::MacRun(std::string_view name, const RoutineCall& call, bool countChannels)
{
    const auto fullName = fullMacroName(m_folder, name);
    makeCurrent(fullName);
    storeParameters(call, countChannels);

    const Source source = open(fullName);
    if (source.name != fullName)
        makeCurrent(source.name);
    if (source.content && m_buffer.queueSize() < double(source.content->text.size()))
        m_buffer.txtBuffer = std::to_string(source.content->text.size() + 200);

    if (!source.content && call.routine.empty())
        throw Error(
            concat("Error opening the macro file: ", fullName, "--Ensure correct syntax and spelling"));
    if (queueRoutine(source, call.routine))
        return;

    const Source fallback = open(fullMacroName(m_folder, withExtension(m_files.StartUpMac, ".vqm")));
    if (!queueRoutine(fallback, call.routine)) {
        const auto searched = fallback.content ? fallback.name : oldName(fallback.name, ".txt");
        m_reports.lstLog.add(
            concat("Macro routine ", call.routine, "not found in ", shortMacroName(m_folder, searched)));
    }
}

void Routines::makeCurrent(const std::string& fullName)
{
    m_files.currentFile = fullName;
    m_files.macFileName = shortMacroName(m_folder, fullName);
}

void Routines::storeParameters(const RoutineCall& call, bool countChannels)
{
    if (call.parameters.empty())
        return;
    auto& variables = m_variables.macVars;
    auto& channels = m_statistics.channels;
    const auto first = toIndex(call.startIndex, variables.size());
    const auto pieces = split(call.parameters, ",");
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        // The last piece is stored even when it is empty, and is no channel.
        const bool isLast = n + 1 == pieces.size();
        if (isLast || !pieces[n].empty())
            variables[toIndex(double(first + n), variables.size())] = pieces[n];
        if (countChannels && !isLast) {
            const Reading reading{toNumber(pieces[n]), m_time.moment(), std::string(pieces[n])};
            channels[toIndex(double(n), channels.size())].add(reading);
        }
    }
}

Routines::Source Routines::open(const std::string& fullName)
{
    Source source{fullName, nullptr};
    std::string reason;
    for (const auto& name : {fullName, oldName(fullName)}) {
        try {
            source = {name, m_cache.read(name)};
            if (!source.content->text.empty())
                break;
        } catch (const Error& error) {
            if (reason.empty())
                reason = error.what();
        }
    }
    // A missing default macro is missed by every data line, but the error log need hear of it only once.
    if (!source.content && m_missing.size() < mostMissingFiles && m_missing.insert(fullName).second)
        m_reports.ErrTrap("frmmain.MacRun", reason);
    return source;
}

bool Routines::queueRoutine(const Source& source, std::string_view routine)
{
    const auto lines = source.content ? findRoutine(*source.content, routine) : std::nullopt;
    if (!lines)
        return false;
    m_buffer.QueueFront(replaceAll(*lines, "(PATH)", folderOf(m_files.currentFile)));
    m_buffer.makeRoom();
    return true;
}

} // namespace orvandel
