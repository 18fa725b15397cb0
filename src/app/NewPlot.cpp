#include "app/NewPlot.h"

#include "app/Application.h"

namespace orvandel {

namespace {

/// Gives the named members of `options` the values that they start with.
template <class Options, class... Types>
void restore(Options& options, Types Options::*... members)
{
    const Options defaults;
    ((options.*members = defaults.*members), ...);
}

void forgetValues(State& state)
{
    state.windowOptions.plotTitle = std::string();
    state.latest.digitalText.clear();
    state.statistics.channels = {};
    state.statistics.cmdClearMM_Click();
    state.ranges.tminSet = false;
    state.time.realTimeStamps = false;

    Variables& variables = state.variables;
    // The last variable is the evaluator's own, and keeps its value.
    std::fill_n(variables.macVars.begin(), variables.macVars.size() - 1, Value());
    restore(variables, &Variables::macVarCount, &Variables::macPointer);

    DataBoxes& boxes = state.dataBoxes;
    for (std::size_t i = 0; i < boxes.lblData.size(); ++i) {
        boxes.lblData[i] = "Data " + std::to_string(i);
        boxes.getDValues[i] = std::string("0");
    }
}

void restoreOptions(State& state)
{
    using P = PlotOptions;
    restore(state.plotOptions, &P::mnuMaxTimeReset, &P::mnuResetStop, &P::mnuShiftLeftMax, &P::mnuPlayWav,
            &P::shiftPct, &P::maxShiftPct);
    using D = DisplayOptions;
    restore(state.displayOptions, &D::mnuGrid, &D::mnuDigital, &D::mnuAnalog, &D::mnuDrawing, &D::mnuValues,
            &D::mnuSquareDig, &D::mnuShowRedrawing, &D::mnuView1, &D::mnuDraw1, &D::bgImageName);
    using M = MacroOptions;
    restore(state.macroOptions, &M::mnuUseDefault, &M::mnuUseA, &M::mnuUseMsgs, &M::mnuMacTimed,
            &M::mnuMacReset, &M::mnuMacClick);
    using F = FileOptions;
    restore(state.fileOptions, &F::mnuSavDat, &F::mnuSaveMsgs, &F::mnuTimeStamp, &F::txtDatFileName,
            &F::txtMsgFileName, &F::mnuAutoSave, &F::mnuAutoSnap, &F::mnuAutoPrint, &F::mnuAutoTime,
            &F::txtAuotSaveTitle, &F::txtAutoSnap, &F::mnuForm, &F::chkAppendDT);
    using W = WindowOptions;
    restore(state.windowOptions, &W::mnuShowTool, &W::mnuShowMenu, &W::mnuShowStatus);
    restore(state.ranges, &Ranges::analogMask, &Ranges::plotMode, &Ranges::mnuRGAP, &Ranges::mnuTGAP);
    restore(state.inputOptions, &InputOptions::mnuErrT);
}

} // namespace

void newplot(Application& app)
{
    const auto step = [&](auto&& work) { app.reports.trap("frmmain.newplot", work); };
    step([&] { forgetValues(app.state); });
    step([&] { app.plot.ResetPlot(); });
    step([&] { app.state.constantDrawings.clear(); });
    step([&] { app.link.settings.reloadLineDefaults(); });
    step([&] { restoreOptions(app.state); });
    step([&] { app.macros.tmrMac.followCheckMark(); });
    step([&] { app.configuration.reloadDataFormat(); });
    step([&] { app.plot.restoreDefaults(); });
    step([&] { app.configuration.restoreAxesAndColours(); });
    step([&] { app.macros.routines.runOnNewPlot(); });
    step([&] { app.plot.ResetPlot(); });
    step([&] { app.objects.formResize(); });
    app.state.rawdatain.makeRoom();
}

void mnuNew_Click(Application& app)
{
    Prompts& prompts = app.environment.prompts;
    if (prompts.ask("Delete current drawing & configurations?") && app.macroEditor.mayReplace()) {
        app.macroEditor.NewMac();
        newplot(app);
    }
    if (app.objects.objTable.controlCount() == 0)
        return;
    if (prompts.ask("Delete control objects?"))
        app.state.rawdatain.replace("!POBJ clear(CR)!PPER 100,100");
    app.state.macroOptions.mnuNewPStartup = false;
}

} // namespace orvandel
