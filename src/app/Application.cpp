#include "app/Application.h"

namespace orvandel {

Application::Application(const Environment& environment)
    : environment(environment)
    , folder(environment.programFolder)
    , store(environment.settingsFile)
    , reports(environment.clock, folder.file("log.txt"))
    , state(environment.clock)
    , guard(folder, store.path(), state.macroFiles, state.security, environment.prompts)
    , link(environment.SerialComm, state.rawdatain)
    , pump(environment.clock, link, state.rawdatain, state.instructions, reports)
{
    guard.addInstructions(state.instructions);
    link.addInstructions(state.instructions);
}

} // namespace orvandel
