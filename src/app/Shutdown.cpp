#include "app/Shutdown.h"

#include "app/Application.h"

namespace orvandel {

namespace {

constexpr std::string_view unloadPlace = "frmmain.form_unload";

} // namespace

bool Form_QueryUnload(Application& app)
{
    Logs& logs = app.files.logs;
    Prompts& prompts = app.environment.prompts;
    app.reports.trap(unloadPlace, [&] {
        logs.CloseDatFile();
        logs.flush();
    });
    if (app.link.mnuConnect) {
        prompts.inform("Please disconnect before closing");
        return false;
    }
    if (!app.macroEditor.mayReplace())
        return false;
    return !logs.isHeldUp() ||
           prompts.askPermission(
               "Some lines could not be written to a log, and will be lost.\r\nClose anyway?");
}

void Form_Unload(Application& app)
{
    const auto step = [&](auto&& work) { app.reports.trap(unloadPlace, work); };
    step([&] { app.link.disconnect(); });
    step([&] { app.pump.finish(); });
    step([&] { app.files.logs.flush(); });
    step([&] { app.link.settings.savePort(); });
    step([&] { app.mainWindow.savePlacements(); });
    step([&] { app.objectEditor.savePlacement(); });
    // The log is made anew at the next start, so the user is told here.
    step([&] {
        try {
            app.store.flush();
        } catch (const Error& error) {
            app.environment.prompts.show({.text = error.what(), .icon = MessageBox::Icon::Warning});
            throw;
        }
    });
}

} // namespace orvandel
