#include "objeditor/palettes/PluginFiles.h"

#include "core/Reports.h"
#include "objects/PlotObjects.h"
#include "objeditor/Boxes.h"
#include "objeditor/Dragging.h"
#include "platform/Icons.h"
#include "platform/Paths.h"
#include "platform/Widgets.h"

#include <QGroupBox>

namespace orvandel {

PluginFiles::PluginFiles(const ObjectEditorNeeds& needs)
    : m_needs(needs)
    , m_picControl(named<QGroupBox>("picControl", "Preview"))
{
    setObjectName("lstControlFiles");
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumHeight(3 * fontMetrics().height());
    // A click on the preview takes the focus from the list, and so ends it.
    m_picControl->setFocusPolicy(Qt::ClickFocus);
    new QGridLayout(m_picControl);

    const std::vector<std::string> files = needs.objects.plugIns.files();
    for (const std::string& file : files)
        addItem(new QListWidgetItem(namedIcon("kind-meter"), toQPath(file)));
    dragEntriesFrom(this, [files](int row) {
        const std::string& file = files[std::size_t(row)];
        return creationMimeData(file.substr(0, file.rfind('.')) + "_OBJ");
    });
    onChoosing(this, [this, files](int row) { lstControlFiles_Click(files[std::size_t(row)]); });
    filterEvents(this, [this](QEvent& event) {
        // The security question takes the focus only for a moment.
        if (event.type() == QEvent::FocusOut &&
            static_cast<QFocusEvent&>(event).reason() != Qt::ActiveWindowFocusReason)
            removePreview();
        return false;
    });
    needs.objects.editRequested.connect(this, [this] { removePreview(); });
    needs.objects.objectDropped.connect(this, [this] { removePreview(); });
}

void PluginFiles::lstControlFiles_Click(const std::string& file)
{
    PluginLoader& loader = m_needs.objects.plugIns;
    if (!loader.permit(
            "Using controls from other sources\r\nmay risk security of your system. \r\nUse controls?"))
        return;
    delete previewCtl;
    try {
        previewCtl = loader.preview(file).release();
    } catch (const Error& error) {
        m_needs.reports.ErrTrap("frmObjSet lstControlFiles  ", error.what());
        previewCtl = makeAdvice(toQPath(error.what()));
    }
    previewCtl->setObjectName("test1");
    previewCtl->setAttribute(Qt::WA_TransparentForMouseEvents);
    static_cast<QGridLayout*>(m_picControl->layout())->addWidget(previewCtl, 0, 0, Qt::AlignCenter);
    isPreviewing = true;
}

void PluginFiles::removePreview()
{
    isPreviewing = false;
    // Later, because the focus may be on its way into it.
    if (QWidget* preview = std::exchange(previewCtl, nullptr)) {
        preview->hide();
        preview->deleteLater();
    }
}

} // namespace orvandel
