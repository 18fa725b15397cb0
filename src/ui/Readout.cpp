#include "ui/Readout.h"

#include "platform/Error.h"
#include "platform/Text.h"

namespace orvandel {

Readout::Readout(const Signal<>& changed, std::function<std::string()> text)
    : m_text(std::move(text))
    , m_update(this, [this] { catchUp(); })
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    alsoFollow(changed);
}

Readout::Readout(const Setting<std::string>& text)
    : Readout(text.changed, [&text] { return *text; })
{
}

void Readout::alsoFollow(const Signal<>& changed)
{
    changed.connect(this, [this] { m_update.request(); });
}

QSize Readout::sizeHint() const
{
    return {fontMetrics().horizontalAdvance("-00:00:00.00 "), QLineEdit::sizeHint().height()};
}

void Readout::catchUp()
try {
    const QString shown = toQString(m_text());
    if (shown != text()) {
        setText(shown);
        setCursorPosition(0);
    }
} catch (const Error&) {
    // A time beyond the calendar, say. The next value may well have a text again.
}

} // namespace orvandel
