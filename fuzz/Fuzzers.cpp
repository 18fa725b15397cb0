#include "Fuzzers.h"

#include "Confinement.h"
#include "Forge.h"
#include "Rig.h"
#include "app/Application.h"
#include "platform/Number.h"
#include "platform/TextFile.h"
#include "settings/RecordDecoder.h"

namespace orvandel {

namespace {

std::string bentAFewTimes(Forge& forge, std::string text)
{
    for (auto count = forge.dice.below(forge.dice.oneIn(2) ? 5 : 40); count > 0; --count)
        text = forge.bend(std::move(text));
    if (forge.dice.oneIn(8))
        text.resize(forge.dice.below(text.size()));
    return text;
}

// The interpreter: lines from the device, with time passing and a user at work in between.

std::string makeScript(Forge& forge, const std::string&)
{
    return join(forge.script(300), "\n");
}

void runScript(Rig& rig, std::string_view script)
{
    rig.write("Macro/fuzz.vqm", "INIT:\r1,2\rENDMAC\rDEFAULT:\r!STAT %m0\rENDMAC\r");
    rig.write("Macro/fuzz.VQT", "list:\rkey\tvalue\r1\t2\rENDLIST\r");
    for (const auto line : split(script, "\n"))
        rig.play(line);
    rig.exercise();
}

// The plot file reader: files that the program saved, and those of earlier versions.

std::string olderPlot(Forge& forge)
{
    const std::string axes =
        "500,3,0,60,\"Minutes\"\n-5,5,0,600,\"10:00:00\"\n\"1\",\"4\",\"2\",\"3\",\"3.5\"\n";
    const std::string look = "1,2,3,4,5,6\n3,4,1\n7,8\n";
    const std::string switches = "1,38001.5\n#TRUE#,#FALSE#\n-1,#TRUE#,#TRUE#,#TRUE#,-1\n";
    const std::string end = "1\n\"@LINE 1,2,3,4,5 \"\n\"\"\nHello\n";
    const std::string data =
        "\"A\",\"x\",1,\"4\"\n\"D\",\"x\",2,\"%01\"\n\"A1\",\"x\",3,\"^ACHN 1,3,1\"\n\"\",,,\"\"\n" + end;
    const std::string full = axes + look + switches + data;
    const std::string layouts[] = {
        "0.9\"\n0," + axes + "1,2,3,4\n-1,0,0,0\nOld\n",
        "0.96\"\n" + axes + "1,\"4\"\n2,\"3\"\n3,\"%1\"\n,\n" + end,
        "1.00\"\n" + axes + data,
        "1.10\"\n" + axes + look + data,
        "1.20\"\n" + full,
        "1.30\"\n3\n" + full,
        "1.50\"\n\"V\"\n3\n" + full,
        "2.10\"\n3,4\n\"V\"\n3\n" + full,
        "2.20\"\n3,4\n\"V\"\n3\n-1\n" + full,
    };
    return "\"Ver " + forge.dice.pick(layouts);
}

std::string savedPlot(Forge& forge, const std::string& sandbox)
{
    Rig rig(sandbox);
    for (const auto& line : forge.script(40))
        rig.play(line);
    rig.exercise();
    rig.app().state.fileOptions.mnuForm = true;
    const auto path = rig.write("Data/fuzz.plt", "");
    rig.app().reports.attempt([&] { rig.app().files.plotFiles.SavePlot(path); });
    return readFile(path);
}

/// A file takes longer to save than to read, so an input holds several, bent in different ways.
constexpr std::string_view nextFile = "\n#next file\n";

std::string makePlots(Forge& forge, const std::string& sandbox)
{
    const auto saved = savedPlot(forge, sandbox);
    Lines files;
    while (files.size() < 10)
        files.push_back(bentAFewTimes(forge, forge.dice.oneIn(2) ? saved : olderPlot(forge)));
    return join(files, nextFile);
}

void openPlots(Rig& rig, std::string_view files)
{
    for (const auto file : split(files, nextFile)) {
        const auto path = rig.write("Data/fuzz.plt", file);
        allowTimeForOneStep("opening the plot");
        rig.app().reports.attempt([&] { rig.app().files.plotFiles.OpenPlot(path); });
        rig.play("#paint");
        rig.play("!SAVP again");
        rig.exercise();
    }
}

// The macro reader, and with it the readers of lookup files, templates and logs.

constexpr std::string_view routines[] = {"INIT", "DEFAULT", "TIMER", "RESET", "CLICK", "a", "b", "list"};

std::string makeMacro(Forge& forge, const std::string&)
{
    Dice& dice = forge.dice;
    Lines lines;
    if (dice.oneIn(2))
        lines.assign(3, "12/31/2003 14:05:00.50,0.500,01,12,3");
    for (int count = 0; count < 6; ++count) {
        lines.push_back(concat(dice.pick(routines), ':'));
        for (auto& line : forge.script(dice.below(12))) {
            lines.push_back(line.starts_with('#') ? "key\t" + forge.field() : line);
            if (dice.oneIn(30)) {
                lines.push_back(concat("!MACR .", dice.pick(routines), ','));
                lines.back() += forge.field();
            }
        }
        lines.emplace_back(dice.oneOf({"ENDMAC", "ENDMAC", "ENDMAC", "ENDLIST", "endmac (;)"}));
    }
    return bentAFewTimes(forge, join(lines, dice.oneOf({"\r\n", "\n", "\r"})));
}

void runMacro(Rig& rig, std::string_view text)
{
    const auto path = rig.write("Macro/fuzz.vqm", text);
    rig.write("Macro/fuzz.VQT", text);
    rig.write("Data/fuzz.txt", text);
    allowTimeForOneStep("opening the macro");
    rig.app().reports.attempt([&] { rig.app().macros.routines.runFile(path, "1,2"); });
    rig.settle();
    for (const auto routine : routines)
        rig.play(concat("!MACR fuzz.", routine, "%98,1,x"));
    for (const auto* line : {"!DEFS fuzz", "!USED ON", "!USER ON", "!USEC ON", "!INTT 1", "!USET ON", "!RSET",
                             "#poke 0", "!SEND (list::key)", "!POBJ oList.n=1,50", "!POBJ n.A=list:TABLE"})
        rig.play(line);
    rig.exercise();
    for (const auto* line : {"!TMPL fuzz.vqm,out.htm", "!NAMD fuzz.txt", "!HLOG", "!PLOG", "#paint"})
        rig.play(line);
}

// The record decoder. The first byte gives the length of a record, and the second whether it has a checksum.

std::string makeRecords(Forge& forge, const std::string&)
{
    Dice& dice = forge.dice;
    const auto length = dice.below(dice.oneIn(4) ? 256 : 13);
    std::string bytes{char(length), char(dice.below(2))};
    for (auto count = dice.below(3000 / (length + 1)); count > 0; --count) {
        std::size_t sum = 0;
        for (std::size_t i = 0; i < length; ++i)
            sum += std::size_t(bytes.append(1, char(dice.below(dice.oneIn(2) ? 256 : 16))).back());
        if (!dice.oneIn(10))
            bytes += char(sum);
    }
    return bytes;
}

/// How the bytes were cut up on their way must make no difference.
void checkDecoder(std::string_view bytes, std::size_t length, bool withChecksum, Dice& dice)
{
    const auto ignore = [](std::string_view, int) {};
    const auto whole = RecordDecoder().decode(bytes, length, withChecksum, ignore);
    RecordDecoder decoder;
    std::string pieced;
    for (std::size_t size = 0; !bytes.empty(); bytes = from(bytes, size))
        pieced += decoder.decode(bytes.substr(0, size = dice.below(40)), length, withChecksum, ignore);
    if (pieced != whole)
        reportFinding("records that depend on how their bytes arrive");
}

void receiveRecords(Rig& rig, std::string_view input)
{
    if (input.size() < 2)
        return;
    const std::size_t length = static_cast<unsigned char>(input[0]);
    const bool withChecksum = input[1] != 0;
    Dice dice(input.size());
    auto bytes = from(input, 2);
    if (length > 0)
        checkDecoder(bytes, length, withChecksum, dice);

    for (const auto& line : {"!NUMB " + std::to_string(length), concat("!CSUM ", withChecksum ? "ON" : "OFF"),
                             concat("!SAVD ON"), concat("!USEB ON")})
        rig.play(line);
    for (std::size_t size = 0; !bytes.empty(); bytes = from(bytes, size)) {
        const auto piece = bytes.substr(0, size = dice.below(dice.oneIn(10) ? 600 : 30));
        if (dice.oneIn(20))
            rig.port.deliverDamaged(piece, SerialPort::LineError(dice.below(3)));
        else
            rig.port.deliver(piece);
        if (dice.oneIn(2))
            rig.play(!dice.oneIn(10)
                         ? "#wait 30"
                         : dice.oneOf({"!NUMB 3", "!NUMB 4096", "!NUMB 1e9", "!NUMB .5", "!CSUM ON",
                                       "!CSUM OFF", "!USEB OFF", "!USEB ON", "!CLRQ", "#connect"}));
    }
    rig.play("#paint");
}

constexpr Fuzzer all[] = {
    {"interpreter", makeScript, runScript},
    {"plot", makePlots, openPlots},
    {"macro", makeMacro, runMacro},
    {"records", makeRecords, receiveRecords},
};

} // namespace

std::span<const Fuzzer> fuzzers()
{
    return all;
}

} // namespace orvandel
