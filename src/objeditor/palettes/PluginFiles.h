#pragma once

#include "objeditor/ObjectEditorNeeds.h"
#include "platform/Setting.h"

#include <QListWidget>

namespace orvandel {

/// `lstControlFiles`: the plug-in modules, to be dragged onto the panel. A click shows a preview, which lasts
/// while the list has the focus.
class PluginFiles final : public QListWidget {
public:
    explicit PluginFiles(const ObjectEditorNeeds& needs);

    /// The box of the preview. The window takes it over, and shows it while `isPreviewing`.
    QWidget* picControl() const { return m_picControl; }
    Setting<bool> isPreviewing;

private:
    void lstControlFiles_Click(const std::string& file);
    void removePreview();

    const ObjectEditorNeeds& m_needs;
    QWidget* m_picControl;
    QPointer<QWidget> previewCtl;
};

} // namespace orvandel
