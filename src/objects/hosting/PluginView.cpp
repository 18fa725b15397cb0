#include "objects/hosting/PluginView.h"

namespace orvandel {

PluginView::PluginView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel)
    : ViewOf(std::move(object), metrics, panel)
    , m_face(model().createFace())
{
    if (!m_face)
        return;
    hold(m_face.get());
    setMinimumSize(m_face->minimumSize());
}

// A face may refuse to be as small as it was asked to be.
void PluginView::catchUp()
{
    if (m_face && isVisible())
        resize(m_face->size());
}

} // namespace orvandel
