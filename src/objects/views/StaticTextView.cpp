#include "objects/views/StaticTextView.h"

#include "platform/TextFile.h"

#include <QScopedValueRollback>
#include <QScrollBar>

namespace orvandel {

StaticTextView::StaticTextView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel)
    : ViewOf(std::move(object), metrics, panel)
    , m_box(new QPlainTextEdit)
{
    hold(m_box);
    m_box->setTabChangesFocus(true);
    m_box->setUndoRedoEnabled(false);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->installEventFilter(this);
    connect(m_box->document(), &QTextDocument::contentsChange, this, [this] {
        if (m_catchingUp)
            return;
        m_shown = withLineEnds(toBytes(m_box->toPlainText()), lineEnd);
        model().setText(m_shown);
    });
}

void StaticTextView::resizeEvent(QResizeEvent* event)
{
    ObjectView::resizeEvent(event);
    // The scroll bar would stick out of a box too narrow for it, or crush its two square arrows in one too
    // low.
    const QSize inside = size().shrunkBy(QMargins() + m_box->frameWidth());
    const int across = m_box->verticalScrollBar()->sizeHint().width();
    const bool fits = inside.width() >= across && inside.height() >= 2 * across;
    m_box->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool StaticTextView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && isRealFocusChange(*event))
        model().storeText();
    return false;
}

void StaticTextView::catchUp()
{
    const QScopedValueRollback catchingUp(m_catchingUp, true);
    showColours();
    if (m_shown != model().Text())
        showText(model().Text());
    if (std::exchange(m_appends, model().appends()) != model().appends())
        m_box->moveCursor(QTextCursor::End);
}

void StaticTextView::showText(const std::string& text)
{
    // A log that grows line by line is not laid out again from its start.
    const bool hasGrown = text.starts_with(m_shown);
    const QString added = toQString(withLineEnds(from(text, hasGrown ? m_shown.size() : 0), "\n"));
    if (hasGrown && !m_shown.empty()) {
        QTextCursor end(m_box->document());
        end.movePosition(QTextCursor::End);
        end.insertText(added);
    } else {
        m_box->setPlainText(added);
    }
    m_shown = text;
}

} // namespace orvandel
