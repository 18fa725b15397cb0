#include "app/Startup.h"

#include "app/Application.h"
#include "app/NewPlot.h"
#include "app/Shutdown.h"
#include "platform/Termination.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "ui/frmSplash.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QWindow>

namespace orvandel {

namespace {

constexpr std::string_view loadPlace = "frmmain.form_load";

/// The splash window is painted only once the event loop has run.
constexpr auto timeToAppear = 50ms;
/// The first macro may read or set the size of the main window, so the window manager goes first.
constexpr auto timeToSettle = 400ms;

void showBehind(QWidget& splash, QWidget& window)
{
    window.show();
    splash.windowHandle()->setTransientParent(window.windowHandle());
    splash.raise();
}

void readStartupSettings(Application& app)
{
    const auto stored = app.store.section();
    app.state.macroOptions.mnuUseStartup = stored.getBool("Startup", true);
    app.state.macroFiles.startUpParams = stored.get("startupparams");
    app.state.macroFiles.StartUpMacT = stored.get("startupmac", "startup.vqm");
}

/// What the settings file keeps back in the run: a value that it would grow too large for, and all that is
/// set while it cannot be read, which lasts in the status line until it can be written again.
void reportHeldSettings(Application& app)
{
    app.store.refused.connect([&app](std::string_view why) { app.reports.ErrLog(why); });
    app.store.heldBack.changed.connect([&app, shown = std::string()]() mutable {
        if (!shown.empty())
            app.reports.endLasting(std::exchange(shown, {}),
                                   app.store.heldBack->empty()
                                       ? concat("The settings are saved again: ", app.store.path())
                                       : "");
        if (!app.store.heldBack->empty())
            shown = app.reports.showLasting(*app.store.heldBack);
    });
}

void openNamedFile(Application& app, std::string_view name)
{
    QGuiApplication::clipboard()->setText(toQPath(name));
    const auto inWorkingFolder = resolvePath(name, fromQPath(QDir::currentPath()));
    const bool namesMacro = containsNoCase(name, ".vqm") || containsNoCase(name, ".txt");
    if (namesMacro && !endsWithNoCase(name, ".plt")) {
        app.state.rawdatain.clear();
        app.macros.routines.runFile(isRegularFile(inWorkingFolder) ? inWorkingFolder : name);
    } else if (containsNoCase(name, ".plt")) {
        app.files.plotFiles.OpenPlot(isRegularFile(inWorkingFolder) ? inWorkingFolder
                                                                    : app.folder.data(name));
    }
}

/// The lines that the start has queued belong to it, as a macro's "!CONN ON" does: until they have run, a
/// locked keyring is not asked again, so that it prompts once a start.
void endStartOnceLinesHaveRun(Application& app)
{
    if (!app.state.rawdatain.hasLines())
        return app.passwords.startIsOver();
    // It listens until it has heard once, and no longer costs the pump anything after.
    auto* untilIdle = new QObject(&app.mainWindow);
    app.pump.idle.connect(untilIdle, [&app, untilIdle] {
        app.passwords.startIsOver();
        delete untilIdle;
    });
}

} // namespace

void Form_Load(Application& app, const std::function<void(std::string_view)>& showStatus)
{
    const auto stage = [&](std::string_view status, auto&& work) {
        showStatus(status);
        app.reports.trap(loadPlace, work);
    };
    showStatus("Start of load");
    // It lasts as long as the run, since nothing set in it is kept.
    if (const auto& unread = app.store.leftAlone(); !unread.empty())
        app.reports.showLasting(unread);
    reportHeldSettings(app);
    stage("Setting Options", [&] { readStartupSettings(app); });
    // The lists are filled by those who own them.
    showStatus("Populating");
    stage("Setting paths", [&] { app.state.macroFiles.currentFile = app.folder.macro("Untitled.vqm"); });
    stage("Resetting plot", [&] { app.plot.ResetPlot(); });
    stage("Sizing Plot", [&] { app.mainWindow.load_Size(); });
    stage("Starting new plot", [&] { newplot(app); });
    app.pump.start();
}

void form_run(Application& app, std::string_view commandLine)
{
    app.reports.attempt([&] {
        if (!commandLine.empty())
            openNamedFile(app, commandLine);
        else if (app.state.macroOptions.mnuUseStartup)
            app.macros.routines.mnuRunSU_Click();
    });
    if (app.link.settings.mnuAutoConnect) {
        app.state.plotOptions.mnuPlotData = true;
        app.link.connect(Link::Queue::Keep);
    }
    endStartOnceLinesHaveRun(app);
}

int Main(Application& app, std::string_view commandLine)
{
    // Only the main window ends the program; a question may close before that window has appeared.
    QApplication::setQuitOnLastWindowClosed(false);
    app.mainWindow.unloading.connect([] { QApplication::exit(); });

    frmSplash splash;
    std::optional<Termination> termination;
    Timer Timer5(app.environment.clock, [&] {
        splash.showStatus("Loading run macro");
        form_run(app, commandLine);
        splash.close();
    });
    Timer Timer1(app.environment.clock, [&] {
        Form_Load(app, [&](std::string_view status) { splash.showStatus(status); });
        termination.emplace([] { QApplication::exit(); });
        splash.showStatus("Getting Settings");
        app.reports.trap(loadPlace, [&] { app.fileTypes.checkInstallation(); });
        showBehind(splash, app.mainWindow);
        splash.showStatus("Form Load Complete");
        Timer5.startOnce(timeToSettle);
    });
    splash.show();
    Timer1.startOnce(timeToAppear);
    const int exitCode = QApplication::exec();
    if (termination && termination->wasRequested()) {
        // Nobody is there to answer a box: from here on, any that a line opens closes at once.
        QApplication::exit();
        Form_Unload(app);
    }
    return exitCode;
}

} // namespace orvandel
