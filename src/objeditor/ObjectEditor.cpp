#include "objeditor/ObjectEditor.h"

#include "objects/PlotObjects.h"
#include "objeditor/frmObjSet.h"

namespace orvandel {

ObjectEditor::ObjectEditor(QWidget* mainWindow, const ObjectEditorNeeds& needs)
    : m_mainWindow(mainWindow)
    , m_needs(needs)
{
    needs.objects.editorRequested.connect([this] { show(); });
    needs.objects.editRequested.connect([this] {
        window().Load_object();
        show();
    });
}

ObjectEditor::~ObjectEditor() = default;

frmObjSet& ObjectEditor::window()
{
    if (!m_window)
        m_window = std::make_unique<frmObjSet>(m_mainWindow, m_needs, macroEditorRequested);
    return *m_window;
}

void ObjectEditor::toggle()
{
    toggleWindow(window());
}

void ObjectEditor::applyPendingEdits()
{
    if (m_window)
        m_window->applyPendingEdits();
}

void ObjectEditor::savePlacement() const
{
    if (m_window)
        m_window->savePlacement();
}

void ObjectEditor::show()
{
    frmObjSet& editor = window();
    editor.setWindowState(editor.windowState() & ~Qt::WindowMinimized);
    editor.show();
    editor.raise();
    editor.activateWindow();
}

} // namespace orvandel
