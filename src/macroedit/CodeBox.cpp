#include "macroedit/CodeBox.h"

#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QFontDatabase>
#include <QScopedValueRollback>

namespace orvandel {

CodeBox::CodeBox(Setting<std::string>& text)
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(font().pointSizeF());
    setFont(fixed);
    setLineWrapMode(NoWrap);
    setTabChangesFocus(true);

    text.watch(this, [this](const std::string& now) {
        if (!m_syncing)
            replaceText(now);
    });
    connect(this, &QPlainTextEdit::textChanged, this, [this, &text] {
        if (m_syncing)
            return;
        const QScopedValueRollback syncing(m_syncing, true);
        text = bytes();
    });
}

/// toPlainText() would turn byte 160 into a blank, which breaks UTF-8 text.
std::string CodeBox::bytes() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
    return toBytes(text);
}

void CodeBox::replaceText(const std::string& text)
{
    const QScopedValueRollback syncing(m_syncing, true);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.insertText(toQString(withLineEnds(text, "\n")));
    moveCursor(QTextCursor::Start);
}

} // namespace orvandel
