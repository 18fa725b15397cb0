#include "ui/MainMenus.h"

#include "core/Options.h"
#include "macroedit/MacroButtons.h"
#include "platform/HelpPage.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "ui/MainWindowNeeds.h"
#include "ui/MenuBuilder.h"
#include "ui/Product.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"

#include <QMenuBar>

namespace orvandel {

namespace {

void fillDefinedMenu(const MenuBuilder& menu, frmMain&, const MainWindowNeeds& needs)
{
    MacroButtons& buttons = needs.macroButtons;
    for (std::size_t i = 0; i < MacroButtons::count; ++i) {
        QAction* item = menu.command(QString("mnuMacButtonRun%1").arg(i), {}, {},
                                     [&buttons, i] { buttons.cmdMacButton_Click(i); });
        buttons.captions[i].watch(item, [item, &buttons, i](const std::string&) {
            item->setText(menuCaption(buttons.shownCaption(i)));
        });
    }
}

void showAbout(frmMain& window, const ProgramFolder& folder, const std::function<void()>& openGuide)
{
    auto* about = window.findChild<QDialog*>("frmAbout");
    if (!about)
        about = new frmAbout(&window, folder, openGuide);
    about->show();
    about->activateWindow();
}

void fillHelpMenu(const MenuBuilder& menu, frmMain& window, const MainWindowNeeds& needs)
{
    const ProgramFolder& folder = needs.folder;
    Shell& shell = needs.shell;
    Prompts& prompts = needs.prompts;
    const auto opens = [&](const char* page, const char* name) {
        return [&, page, name] { openHelpPage(shell, prompts, folder.file(page), name); };
    };
    const auto openGuide = opens(guidePage, "The guide");

    menu.command("mnuHelpContents", "&Contents", {"F1"}, openGuide);
    menu.command("mnuOnLine", "On-Line Help", {}, openGuide);
    menu.command("mnuOnLineSamples", "On-Line Samples", {}, opens(samplesPage, "The samples page"));
    menu.command("mnuNotes", "&View Release Notes", {}, opens(releaseNotesPage, "The release notes"));
    menu.separator();
    menu.command("mnuUpdate", "&Updates", {}, opens(releaseNotesPage, "The release notes"));
    menu.separator();
    menu.command("mnuHelpAbout", "&About ", {}, [&, openGuide] { showAbout(window, folder, openGuide); });
}

struct MainMenu {
    const char* name;
    const char* caption;
    void (*fill)(const MenuBuilder&, frmMain&, const MainWindowNeeds&);
    /// A dashboard that hides the menus still offers its own commands.
    bool isAlwaysShown = false;
};

constexpr MainMenu mainMenus[] = {
    {"mnuFile", "&File", fillFileMenu},
    {"mnuMacros", "&Macros", fillMacroMenu},
    {"mnuLogging", "&Logging", fillLoggingMenu},
    {"mnuPlot", "Plot", fillPlotMenu},
    {"mnuAxis", "Axis", fillAxisMenu},
    {"mnuView", "&View", fillViewMenu},
    {"mnuMacButtons", "&Defined", fillDefinedMenu, true},
    {"mnuHelp", "&Help", fillHelpMenu},
};

} // namespace

void addMainMenus(frmMain& window, const MainWindowNeeds& needs)
{
    for (const MainMenu& entry : mainMenus) {
        QMenu* menu = window.menuBar()->addMenu(entry.caption);
        menu->setObjectName(entry.name);
        entry.fill({*menu, window, needs.reports}, window, needs);
        if (!entry.isAlwaysShown)
            needs.windowOptions.mnuShowMenu.watch(menu,
                                                  [menu](bool on) { menu->menuAction()->setVisible(on); });
    }
}

} // namespace orvandel
