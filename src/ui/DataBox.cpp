#include "ui/DataBox.h"

#include "platform/Text.h"
#include "platform/Tint.h"

#include <QFocusEvent>

namespace orvandel {

namespace {

constexpr QColor committedColour(0xc4, 0xf0, 0xc8);
constexpr QColor editingColour(0xff, 0xbd, 0xbd);

} // namespace

DataBox::DataBox(Setting<std::string>& value)
    : m_value(value)
    , m_update(this, [this] { setText(toQString(*m_value)); })
{
    tint(*this, committedColour);
    value.changed.connect(this, [this] { m_update.request(); });
}

void DataBox::focusInEvent(QFocusEvent* event)
{
    tint(*this, editingColour);
    QLineEdit::focusInEvent(event);
}

void DataBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    tint(*this, committedColour);
    // An untouched box may be a frame behind its value, and must not write the old one back.
    if (isModified())
        m_value = toBytes(text());
    setModified(false);
}

} // namespace orvandel
