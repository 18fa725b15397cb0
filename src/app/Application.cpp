#include "app/Application.h"

#include "app/NewPlot.h"
#include "app/WindowWiring.h"
#include "interp/GeneralInstructions.h"
#include "plot/Replay.h"
#include "ui/MainWindowNeeds.h"

namespace orvandel {

Application::Application(const Environment& environment)
    : environment(environment)
    , folder(folderOf(environment.programPath))
    , store(environment.settingsFile)
    , reports(environment.clock, folder.file("log.txt"))
    , state(environment.clock)
    , guard(folder, resolvePath(folderOf(environment.settingsFile)), state.macroFiles, state.security,
            environment.prompts)
    , fileTypes(environment.programPath, store.section(), environment.shell, environment.prompts)
    , passwords(store.section(), environment.keyring, environment.prompts)
    , link({environment.clock, environment.prompts, passwords, environment.SerialComm, store, reports,
            state.rawdatain, state.inputOptions, state.security})
    , upload(store, passwords)
    , macros({
          .clock = environment.clock,
          .prompts = environment.prompts,
          .shell = environment.shell,
          .folder = folder,
          .store = store,
          .reports = reports,
          .guard = guard,
          .device = link,
          .rawdatain = state.rawdatain,
          .variables = state.variables,
          .macroFiles = state.macroFiles,
          .macroOptions = state.macroOptions,
          .statistics = state.statistics,
          .logOptions = state.logOptions,
          .windowOptions = state.windowOptions,
          .security = state.security,
          .ranges = state.ranges,
          .time = state.time,
          .history = state.history,
          .dataBoxes = state.dataBoxes,
          .latest = state.latest,
          .instructions = state.instructions,
          .drawingKeywords = state.drawingKeywords,
          .values = state.values,
      })
    , plot({
          .ranges = state.ranges,
          .plotOptions = state.plotOptions,
          .displayOptions = state.displayOptions,
          .macroOptions = state.macroOptions,
          .windowOptions = state.windowOptions,
          .time = state.time,
          .history = state.history,
          .constantDrawings = state.constantDrawings,
          .statistics = state.statistics,
          .latest = state.latest,
          .rawdatain = state.rawdatain,
          .drawingKeywords = state.drawingKeywords,
          .reports = reports,
          .media = media,
          .clock = environment.clock,
          .prompts = environment.prompts,
          .device = link,
      })
    , objects({
          .rawdatain = state.rawdatain,
          .latest = state.latest,
          .variables = state.variables,
          .ranges = state.ranges,
          .windowOptions = state.windowOptions,
          .fileOptions = state.fileOptions,
          .logOptions = state.logOptions,
          .reports = reports,
          .folder = folder,
          .guard = guard,
          .clock = environment.clock,
          .substitution = macros.substitution,
          .lookupFile = macros.lookupFile,
          .plot = plot,
          .media = media,
          .namedValues = macros.values,
          .security = state.security,
          .prompts = environment.prompts,
          .shell = environment.shell,
      })
    , configuration({store, reports, plot, state.history, state.ranges, state.displayOptions,
                     state.inputOptions, state.plotOptions})
    , files({
          .host = fileHost,
          .clock = environment.clock,
          .prompts = environment.prompts,
          .shell = environment.shell,
          .folder = folder,
          .store = store,
          .guard = guard,
          .reports = reports,
          .rawdatain = state.rawdatain,
          .inputOptions = state.inputOptions,
          .plotOptions = state.plotOptions,
          .displayOptions = state.displayOptions,
          .macroOptions = state.macroOptions,
          .fileOptions = state.fileOptions,
          .windowOptions = state.windowOptions,
          .ranges = state.ranges,
          .time = state.time,
          .history = state.history,
          .constantDrawings = state.constantDrawings,
          .statistics = state.statistics,
          .lstMsgs = state.lstMsgs,
          .macroFiles = state.macroFiles,
          .dataBoxes = state.dataBoxes,
          .latest = state.latest,
          .macros = macros,
          .plot = plot,
          .objects = objects,
          .link = link,
      })
    , dataLines({
          .inputOptions = state.inputOptions,
          .plotOptions = state.plotOptions,
          .macroOptions = state.macroOptions,
          .logOptions = state.logOptions,
          .time = state.time,
          .statistics = state.statistics,
          .latest = state.latest,
          .lstMsgs = state.lstMsgs,
          .reports = reports,
          .prompts = environment.prompts,
          .routines = macros.routines,
          .plot = plot,
          .logs = files.logs,
          .objects = objects,
      })
    , conditionals(state.rawdatain, macros.substitution, plot, state.ranges)
    , interpreter({
          .rawdatain = state.rawdatain,
          .instructions = state.instructions,
          .inputOptions = state.inputOptions,
          .plotOptions = state.plotOptions,
          .logOptions = state.logOptions,
          .time = state.time,
          .reports = reports,
          .substitution = macros.substitution,
          .dataLines = dataLines,
          .objects = objects,
      })
    , pump({
          .clock = environment.clock,
          .link = link,
          .rawdatain = state.rawdatain,
          .interpreter = interpreter,
          .inputOptions = state.inputOptions,
          .plotOptions = state.plotOptions,
          .time = state.time,
          .plot = plot,
          .prompts = environment.prompts,
          .reports = reports,
      })
    , macroEditor({
          .clock = environment.clock,
          .prompts = environment.prompts,
          .folder = folder,
          .store = store,
          .guard = guard,
          .reports = reports,
          .rawdatain = state.rawdatain,
          .macroOptions = state.macroOptions,
          .variables = state.variables,
          .constantDrawings = state.constantDrawings,
          .macros = macros,
          .objects = objects,
          .settingsSection = files.settingsSection,
          .objectSection = files.objectSection,
      })
    , mainWindow({
          .clock = environment.clock,
          .prompts = environment.prompts,
          .shell = environment.shell,
          .folder = folder,
          .store = store,
          .reports = reports,
          .inputOptions = state.inputOptions,
          .plotOptions = state.plotOptions,
          .displayOptions = state.displayOptions,
          .macroOptions = state.macroOptions,
          .fileOptions = state.fileOptions,
          .logOptions = state.logOptions,
          .windowOptions = state.windowOptions,
          .security = state.security,
          .ranges = state.ranges,
          .history = state.history,
          .statistics = state.statistics,
          .lstMsgs = state.lstMsgs,
          .variables = state.variables,
          .macroFiles = state.macroFiles,
          .dataBoxes = state.dataBoxes,
          .rawdatain = state.rawdatain,
          .link = link,
          .macros = macros,
          .plot = plot,
          .objects = objects,
          .files = files,
          .macroButtons = macroEditor.buttons,
      })
    , optionsWindow(&mainWindow, {store, configuration, plot.spans(), link, state.rawdatain,
                                  state.fileOptions, state.plotOptions})
    , macroWindow(&mainWindow, {macroEditor, folder, store, reports.lstLog, state.logOptions})
    , objectEditor(&mainWindow, {objects, state.rawdatain, state.macroOptions, state.macroFiles,
                                 state.windowOptions, folder, store, reports, environment.prompts})
{
    addKeywords();
    connectPump();
    connectMainWindow(*this);
    connectMacroEditor(*this);
    connectObjectEditor(*this);
}

void Application::addKeywords()
{
    InstructionTable& instructions = state.instructions;
    guard.addInstructions(instructions);
    link.addInstructions(instructions);
    link.addValues(state.values);
    upload.addInstructions(instructions);
    plot.addInstructions(instructions);
    plot.addValues(state.values);
    objects.addKeywords(instructions, state.drawingKeywords, state.values);
    files.addKeywords(instructions, state.values);
    interpreter.addInstructions(instructions);
    conditionals.addInstructions(instructions);
    addQueueInstructions(instructions, state.rawdatain, link);
    addDataFormatInstructions(instructions, state.inputOptions);
    addTimeInstructions(instructions, state.time, environment.clock, plot, link);
    addBellInstruction(instructions, environment.prompts);
    macroEditor.buttons.addInstructions(instructions);
    mainWindow.addInstructions(instructions);
    instructions.add("NEWP", [this](Argument) { newplot(*this); });
}

void Application::connectPump()
{
    plot.replay().pauseRequested.connect([this](Milliseconds wait) { pump.pause(wait); });
    // Once the device speaks, a reopened plot's own start time no longer describes the data.
    link.received.connect([this] { state.time.dataStartTime = state.time.plotStartTime; });
    pump.idle.connect([this] { files.pumpIdle(); });
}

} // namespace orvandel
