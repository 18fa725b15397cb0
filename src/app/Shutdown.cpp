#include "app/Shutdown.h"

#include "app/Application.h"

namespace orvandel {

namespace {

constexpr std::string_view unloadPlace = "frmmain.form_unload";

} // namespace

bool Form_QueryUnload(Application& app)
{
    app.reports.trap(unloadPlace, [&] { app.files.logs.CloseDatFile(); });
    if (!app.link.mnuConnect)
        return true;
    app.environment.prompts.inform("Please disconnect before closing");
    return false;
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
    step([&] { app.store.flush(); });
}

} // namespace orvandel
