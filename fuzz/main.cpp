// Runs one fuzzer until its time is up or it finds something; see scripts/fuzz.

#include "Confinement.h"
#include "Forge.h"
#include "Fuzzers.h"
#include "Rig.h"
#include "app/Application.h"
#include "platform/TextFile.h"
#include "support/Files.h"

#include <QApplication>
#include <QElapsedTimer>

#include <filesystem>
#include <iostream>

using namespace orvandel;

namespace {

namespace fs = std::filesystem;

constexpr auto usage = "Usage, in the root of the source tree: orvandel_fuzz FUZZER SECONDS FIRST_SEED\n"
                       "                                   or: orvandel_fuzz FUZZER INPUT_FILE\n"
                       "FUZZER is interpreter, plot, macro or records.\n";

void furnish(const TemporaryFolder& sandbox)
{
    fs::create_directory(sandbox / "shipped");
    fs::copy(builtProgramFolder() + "/Controls", sandbox / "shipped/Controls");
    fs::copy(builtProgramFolder() + "/Media", sandbox / "media");
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, sandbox.path().c_str());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.warning=false");
}

void learnKeywords(Corpus& corpus, const std::string& sandbox)
{
    const auto sorted = [](Lines words) {
        std::ranges::sort(words);
        return words;
    };
    Rig rig(sandbox);
    const State& state = rig.app().state;
    corpus.instructions = sorted(state.instructions.keywords());
    corpus.valueNames = sorted(state.values.keywords());
    corpus.drawingCodes = sorted(state.drawingKeywords.keywords());
    // The plot's own codes are in no table of the program, but the tests use them all.
    for (const Lines& script : corpus.scripts) {
        for (const auto& line : script) {
            if (line.size() > 5 && contains("^@~", line[0]) && line[5] == ' ')
                corpus.drawingCodes.push_back(line.substr(1, 4));
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const Lines arguments(argv + 1, argv + argc);
    const auto fuzzer = std::ranges::find(fuzzers(), argc > 1 ? argv[1] : "", &Fuzzer::name);
    if (fuzzer == fuzzers().end() || argc < 3 || argc > 4) {
        std::cerr << usage;
        return 2;
    }
    const auto givenInput = argc == 3 ? std::optional(readFile(arguments[1])) : std::nullopt;
    auto corpus = givenInput ? std::nullopt : std::optional<Corpus>(".");

    // A finding ends the process, so the folder stays behind with the input in it.
    const TemporaryFolder folder;
    const auto sandbox = folder.path();
    furnish(folder);
    confineTo(sandbox);
    const QApplication application(argc, argv);
    const auto run = [&](std::string_view input) {
        noteInputFile(folder.write("input", input));
        Rig rig(sandbox);
        fuzzer->run(rig, input);
    };
    if (givenInput) {
        run(*givenInput);
        return 0;
    }

    learnKeywords(*corpus, sandbox);
    const auto firstSeed = std::stoull(arguments[2]);
    auto seed = firstSeed;
    QElapsedTimer time;
    for (time.start(); !time.hasExpired(std::stoll(arguments[1]) * 1000); ++seed) {
        noteInputFile("not yet made, from seed " + std::to_string(seed));
        Forge forge(*corpus, seed);
        run(fuzzer->makeInput(forge, sandbox));
    }
    std::cout << fuzzer->name << ": " << seed - firstSeed << " runs from seed " << firstSeed << " in "
              << time.elapsed() / 1000 << " s" << std::endl;
}
