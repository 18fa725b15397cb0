#include "objects/views/TextBoxView.h"

#include "platform/TextFile.h"

namespace orvandel {

TextBoxView::TextBoxView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel)
    : ViewOf(std::move(object), metrics, panel)
    , m_box(new QLineEdit)
{
    hold(m_box);
    m_box->installEventFilter(this);
    connect(m_box, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_shown = toBytes(text);
        model().type(m_shown);
    });
}

bool TextBoxView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && isRealFocusChange(*event)) {
        model().enter();
        // After the click that brought the focus has placed its cursor.
        QMetaObject::invokeMethod(m_box, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (event->type() == QEvent::FocusOut && isRealFocusChange(*event)) {
        model().leave();
    }
    return false;
}

void TextBoxView::catchUp()
{
    showColours();
    if (m_shown == model().Text())
        return;
    m_shown = model().Text();
    m_box->setText(toQString(replaceAll(m_shown, lineEnd, " ")));
    if (!m_box->hasFocus())
        m_box->setCursorPosition(0);
}

} // namespace orvandel
