#pragma once

#include "platform/Signal.h"
#include "platform/WindowPlacement.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

namespace orvandel {

class Fields;
class InstructionTable;
class SmallWindows;
struct MainWindowNeeds;
struct WindowOptions;

/// The main window: menus, toolbar, scale strip, panel and status bar. It owns the small windows.
/// What only the application as a whole can do, it asks for through its signals.
class frmMain final : public QMainWindow {
public:
    explicit frmMain(const MainWindowNeeds& needs);
    ~frmMain() override;

    /// "TBAR", "SBAR", "MENU", "APER", and the keywords of the small windows.
    void addInstructions(InstructionTable& table);

    /// Gives the window its stored position, size and state, without showing it.
    void load_Size();
    /// Stores the placement of this window and of every tool window that has it as its parent.
    void savePlacements() const;

    SmallWindows& smallWindows() { return *m_smallWindows; }
    /// Pops up the "Defined" menu at a point of the screen.
    void showMacroMenu(QPoint place);

    /// Asked before the window closes; false keeps it open.
    std::function<bool()> Form_QueryUnload;
    /// The window is closing. The windows over it have closed.
    Signal<> unloading;

    Signal<> mnuNew_Click;
    Signal<> mnu_assoc_Click;
    Signal<> mnuViewOptions_Click;
    Signal<> mnuConfigPort_Click;
    /// Asks for the macro editor to be shown.
    Signal<> mnuSaveCurrent_Click;
    /// The toolbar's "Macro" and "POBJ" buttons: see toggleWindow().
    Signal<> macroEditorToggled;
    Signal<> objectEditorToggled;

private:
    void addBars(const MainWindowNeeds& needs);
    void setScreenShare(const Fields& percentages);
    void checkPlacement();
    void takeWindowsAlong(bool minimised);
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    WindowOptions& m_options;
    WindowPlacement m_placement;
    std::unique_ptr<SmallWindows> m_smallWindows;
    QTimer m_placementCheck;
    /// As the last change of state left the window. Qt may have forgotten it by the next change: under some
    /// window managers the window comes back with a change from a state that is not minimised.
    bool m_isMinimised = false;
};

} // namespace orvandel
