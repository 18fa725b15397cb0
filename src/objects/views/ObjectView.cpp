#include "objects/views/ObjectView.h"

#include "objects/PanelMetrics.h"
#include "objects/faces/Look.h"

#include <QFocusEvent>

namespace orvandel {

ObjectView::ObjectView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel)
    : QWidget(panel)
    , m_object(std::move(object))
    , m_metrics(metrics)
    // It keeps the panel's beat, since an object that is hidden must still notice that it is to be shown.
    , m_frameUpdate(panel, [this] { followObject(); })
{
    setObjectName(traitsOf(m_object->kind()).control);
    setAttribute(Qt::WA_NoMousePropagation);
    m_object->changed.connect(this, [this] { m_frameUpdate.request(); });
}

void ObjectView::catchUpNow()
{
    m_frameUpdate.request();
    m_frameUpdate.flush();
}

void ObjectView::followObject()
{
    if (!m_object->isInTable() || !m_object->Visible) {
        hide();
        return;
    }
    setGeometry(m_metrics.toPixels(m_object->bounds()));
    if (const QFont wanted = m_object->font.toQFont(m_metrics); wanted.resolve(font()) != font())
        setFont(wanted);
    if (m_shownTip != m_object->ToolTipText) {
        m_shownTip = m_object->ToolTipText;
        setToolTip(m_shownTip.empty() ? QString() : toToolTip(m_shownTip));
    }
    setAccessibleName(toQString(m_object->Name()));
    catchUp();
    show();
}

void ObjectView::hold(QWidget* control)
{
    m_control = control;
    control->setParent(this);
    control->setObjectName(objectName());
    setFocusProxy(control);
}

void ObjectView::showColours()
{
    const QPalette wanted = controlPalette(toQColor(m_object->BackColor), toQColor(m_object->ForeColor));
    if (m_control->palette() != wanted)
        m_control->setPalette(wanted);
}

void ObjectView::resizeEvent(QResizeEvent*)
{
    if (m_control)
        m_control->setGeometry(rect());
}

bool isRealFocusChange(const QEvent& event)
{
    const auto reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

bool isClick(const QMouseEvent& release, const QWidget& widget)
{
    return release.button() == Qt::LeftButton && widget.rect().contains(release.position().toPoint());
}

} // namespace orvandel
