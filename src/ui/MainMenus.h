#pragma once

// The main window's menus. Each is declared, item by item, in a file of its own under menus/.

namespace orvandel {

class MenuBuilder;
class frmMain;
struct MainWindowNeeds;

/// Fills the window's menu bar.
void addMainMenus(frmMain& window, const MainWindowNeeds& needs);

void fillFileMenu(const MenuBuilder& menu, frmMain& window, const MainWindowNeeds& needs);
void fillMacroMenu(const MenuBuilder& menu, frmMain& window, const MainWindowNeeds& needs);
void fillLoggingMenu(const MenuBuilder& menu, frmMain& window, const MainWindowNeeds& needs);
void fillPlotMenu(const MenuBuilder& menu, frmMain& window, const MainWindowNeeds& needs);
void fillAxisMenu(const MenuBuilder& menu, frmMain& window, const MainWindowNeeds& needs);
void fillViewMenu(const MenuBuilder& menu, frmMain& window, const MainWindowNeeds& needs);

} // namespace orvandel
