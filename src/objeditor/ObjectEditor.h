#pragma once

#include "objeditor/ObjectEditorNeeds.h"
#include "platform/Signal.h"

#include <memory>

class QWidget;

namespace orvandel {

class frmObjSet;

/// Opens the object editor when the panel or the toolbar asks for it. Most runs never do, so the window is
/// made on first use.
class ObjectEditor {
public:
    ObjectEditor(QWidget* mainWindow, const ObjectEditorNeeds& needs);
    ~ObjectEditor();

    frmObjSet& window();
    /// The toolbar button: restores, hides or shows the window.
    void toggle();
    /// Writes what was typed into the object that it was typed for: before the objects are saved.
    void applyPendingEdits();
    void savePlacement() const;

    /// "Build Macro from Settings".
    Signal<> macroEditorRequested;

private:
    void show();

    QWidget* m_mainWindow;
    const ObjectEditorNeeds m_needs;
    std::unique_ptr<frmObjSet> m_window;
};

} // namespace orvandel
