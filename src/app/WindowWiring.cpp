#include "app/WindowWiring.h"

#include "app/Application.h"
#include "app/NewPlot.h"
#include "app/Shutdown.h"
#include "macroedit/ButtonsPage.h"
#include "ui/SmallWindows.h"

#include <QApplication>
#include <QSessionManager>

namespace orvandel {

void connectMainWindow(Application& app)
{
    frmMain& window = app.mainWindow;
    window.Form_QueryUnload = [&] { return Form_QueryUnload(app); };
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window, [&](QSessionManager& logOff) {
        if (logOff.allowsInteraction() && !Form_QueryUnload(app))
            logOff.cancel();
    });
    window.unloading.connect([&] { Form_Unload(app); });
    window.mnuNew_Click.connect([&] { mnuNew_Click(app); });
    window.mnu_assoc_Click.connect([&] { app.fileTypes.mnu_assoc_Click(); });
    window.mnuViewOptions_Click.connect([&] { toggleWindow(app.optionsWindow); });
    window.mnuConfigPort_Click.connect([&] { app.optionsWindow.mnuConfigPort_Click(); });

    app.dataLines.messageListed.connect(&window, [&] { window.smallWindows().messages.show(); });
    app.objects.macroMenuRequested.connect(&window, [&](QPoint place) { window.showMacroMenu(place); });
}

void connectMacroEditor(Application& app)
{
    frmMain& window = app.mainWindow;
    window.mnuSaveCurrent_Click.connect([&app] { app.macroWindow.present(); });
    window.macroEditorToggled.connect([&app] { toggleWindow(app.macroWindow); });
    app.files.plotFiles.editorOptions = [&app] { return app.macroEditor.builder.options(); };
    app.files.plotFiles.savingPlot.connect([&app] { app.macroEditor.document.chkComments = false; });
    app.optionsWindow.addButtonsPage(new ButtonsPage(app.macroEditor.buttons));
}

void connectObjectEditor(Application& app)
{
    app.mainWindow.objectEditorToggled.connect([&app] { app.objectEditor.toggle(); });
    app.objectEditor.macroEditorRequested.connect([&app] { app.macroWindow.present(); });
    app.macroWindow.activated.connect(&app.macroWindow, [&app] { app.objectEditor.applyPendingEdits(); });
}

} // namespace orvandel
