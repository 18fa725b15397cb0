#include "platform/ImmediateLine.h"

#include "platform/OneByteText.h"
#include "platform/Text.h"

#include <QKeyEvent>

#include <algorithm>

namespace orvandel {

namespace {

/// Text from this desktop's clipboard ends its lines with LF alone, so that counts as a break too.
QString withMarkedBreaks(QString text)
{
    return text.replace("\r\n", "\r").replace('\n', '\r').replace('\r', "(CR)");
}

} // namespace

ImmediateLine::ImmediateLine()
{
    // What is typed here goes to the device as bytes.
    holdingOneByteText(this);
    connect(this, &QLineEdit::textChanged, this, [this] { markLineBreaks(); });
}

void ImmediateLine::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers().testFlag(Qt::ShiftModifier)) {
            insert("(CR)");
            end(false);
        } else {
            enter();
        }
        break;
    case Qt::Key_Up:
        setText(m_history[m_position]);
        m_position = (m_position + 1) % m_history.size();
        break;
    case Qt::Key_Down:
        m_position = (m_position + m_history.size() - 1) % m_history.size();
        setText(m_history[m_position]);
        break;
    case Qt::Key_Escape:
        clear();
        break;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void ImmediateLine::enter()
{
    std::shift_right(m_history.begin(), m_history.end(), 1);
    m_history[0] = text();
    m_position = 0;
    clear();
    entered.notify(toBytes(m_history[0]));
}

void ImmediateLine::markLineBreaks()
{
    const QString marked = withMarkedBreaks(text());
    if (marked == text())
        return;
    const auto caret = withMarkedBreaks(text().left(cursorPosition())).size();
    setText(marked);
    setCursorPosition(int(caret));
}

} // namespace orvandel
