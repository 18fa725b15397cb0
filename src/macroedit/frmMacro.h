#pragma once

#include "platform/FrameUpdate.h"
#include "platform/Signal.h"
#include "platform/ToolWindow.h"

class QLabel;

namespace orvandel {

class LineList;
class MacroEditor;
class ProgramFolder;
struct LogOptions;

/// The macro editor's window. It only shows a MacroEditor: nothing depends on its ever being opened.
class frmMacro final : public ToolWindow {
public:
    struct Needs {
        MacroEditor& editor;
        const ProgramFolder& folder;
        SettingsStore& store;
        const LineList& lstLog;
        const LogOptions& logOptions;
    };

    frmMacro(QWidget* parent, const Needs& needs);

    /// Shows the window, restored and in front.
    void present();

    /// The user has turned to this window, and may be about to build from the objects.
    Signal<> activated;

private:
    QWidget* makeToolBar();
    QLayout* makeSections();
    QLayout* makeImmediateLine();
    void showLastLogEntry();
    void changeEvent(QEvent* event) override;

    Needs m_needs;
    QLabel* m_lblLastErr;
    FrameUpdate m_logUpdate;
};

} // namespace orvandel
