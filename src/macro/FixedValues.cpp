#include "macro/FixedValues.h"

#include "core/History.h"
#include "core/InputBuffer.h"
#include "core/Options.h"
#include "core/Ranges.h"
#include "core/Variables.h"
#include "macro/MacroNames.h"
#include "macro/MacroNeeds.h"
#include "platform/Clock.h"
#include "platform/Number.h"
#include "platform/Version.h"

#include <QRandomGenerator>

#include <cmath>

namespace orvandel {

namespace {

// "D_VOLIET" is spelt as stored macros spell it.
constexpr std::pair<std::string_view, int> colourIndexes[] = {
    {"BLACK", 0},    {"D_BLUE", 1},  {"D_GREEN", 2},  {"TEAL", 3},    {"BROWN", 4},
    {"D_VOLIET", 5}, {"PURPLE", 5},  {"D_YELLOW", 6}, {"ORANGE", 6},  {"OLIVE", 6},
    {"GREY", 7},     {"D_GREY", 8},  {"BLUE", 9},     {"GREEN", 10},  {"AQUA", 11},
    {"RED", 12},     {"VIOLET", 13}, {"MAGENTA", 13}, {"YELLOW", 14}, {"WHITE", 15},
};

using NamedMask = std::pair<std::string_view, std::string_view>;

constexpr NamedMask clockMasks[] = {{"RTIME", timeMask}, {"DATE", "mm/dd/yy"}, {"YY", "yy"}, {"MO", "mm"},
                                    {"DD", "dd"},        {"HH", "hh"},         {"MM", "nn"}, {"SS", "ss"}};
constexpr NamedMask plotTimeMasks[] = {{"PRTIME", timeMask}, {"PRDT", dateTimeMask}, {"PRDATE", "mm/dd/yy"}};

/// Seeded afresh from the timer on every request, so that two requests at one reading of it agree.
int randomPercent(const Clock& clock)
{
    const auto microseconds = quint64(std::llround(std::fmod(clock.elapsed(), 1e9) * 1e6));
    const quint32 seed[] = {quint32(microseconds), quint32(microseconds >> 32)};
    return int(QRandomGenerator(seed).bounded(100));
}

void addConstant(ValueTable& table, std::string_view name, Value value)
{
    table.add(name, [value = std::move(value)] { return value; });
}

void addTexts(ValueTable& table, const MacroNeeds& needs)
{
    const auto addText = [&](std::string_view name, const std::string& text) {
        table.add(name, [&text] { return text; });
    };
    addText("MESSAGE", needs.latest.lastMessage);
    addText("OBJ", needs.latest.meName);
    addText("SNAP", needs.latest.lastSnapPath);
    addText("SNAPNAME", needs.latest.lastSnapName);
    addText("PNTR", needs.variables.macPointer);
    addText("TITLE", *needs.windowOptions.plotTitle);
    addText("STATUS", *needs.windowOptions.txtUserStatus);
    for (const auto name : {"DIGITAL", "DIN"})
        table.add(name, [&latest = needs.latest] { return trim(latest.digitalText); });

    addConstant(table, "VER", concat(std::to_string(versionMajor), '.', std::to_string(versionMinor)));
    addConstant(table, "PI", "3.14159265358979");
    addConstant(table, "CR", "\r");
}

void addNumbers(ValueTable& table, const MacroNeeds& needs)
{
    const auto addRange = [&](std::string_view name, const double& number) {
        table.add(name, [&number] { return numberText(number); });
    };
    addRange("AMAX", *needs.ranges.AMAX);
    addRange("AMIN", *needs.ranges.AMIN);
    addRange("TMAX", *needs.ranges.TMAX);
    addRange("TMIN", *needs.ranges.TMIN);
    addRange("AMUL", *needs.ranges.AMUL);

    table.add("QUEUE", [&buffer = needs.rawdatain] { return double(buffer.size()); });
    table.add("DPOINT", [&history = needs.history] { return double(history.DatPointer()); });
    table.add("RND", [&clock = needs.clock] { return std::to_string(randomPercent(clock)); });
    for (const auto& [name, index] : colourIndexes)
        addConstant(table, name, index);
}

void addFolders(ValueTable& table, const ProgramFolder& folder, const MacroFiles& files)
{
    addConstant(table, "APATH", folder.path() + '/');
    addConstant(table, "DPATH", folder.path() + "/Data/");
    addConstant(table, "MPATH", folder.path() + "/Media/");
    table.add("PATH", [&] { return folderOf(files.currentFile); });
    table.add("FPATH", [&] { return upper(folderOf(fullMacroName(folder, files.StartUpMac))); });
    table.add("ME", [&] { return upper(shortMacroName(folder, files.currentFile)); });
}

void addTimes(ValueTable& table, const Clock& clock, const PlotTime& time)
{
    for (const auto& [name, mask] : clockMasks)
        table.add(name, [&clock, mask = mask] { return formatDate(clock.now(), mask); });
    for (const auto& [name, mask] : plotTimeMasks)
        table.add(name, [&time, mask = mask] { return formatDate(time.at(time.plotSeconds), mask); });
    table.add("PTIME", [&time] { return time.plotSeconds; });
}

} // namespace

void addFixedValues(const MacroNeeds& needs)
{
    addTexts(needs.values, needs);
    addNumbers(needs.values, needs);
    addFolders(needs.values, needs.folder, needs.macroFiles);
    addTimes(needs.values, needs.clock, needs.time);
}

} // namespace orvandel
