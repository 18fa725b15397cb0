#include "macroedit/CodeBox.h"

#include "macroedit/EditedText.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QFontDatabase>
#include <QScopedValueRollback>

namespace orvandel {

CodeBox::CodeBox(EditedText& text)
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(font().pointSizeF());
    setFont(fixed);
    setLineWrapMode(NoWrap);
    setTabChangesFocus(true);

    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_isReplacing)
            m_isTyped = true;
    });
    text.showIn(
        this, [this](const std::string& now) { replaceText(now); }, [this] { return typed(); });
}

/// toPlainText() would turn byte 160 into a blank, which breaks UTF-8 text. The box takes no character that
/// Latin-1 has not, so the bytes are exact.
std::optional<std::string> CodeBox::typed()
{
    if (!std::exchange(m_isTyped, false))
        return {};
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
    return toBytes(text);
}

void CodeBox::replaceText(const std::string& text)
{
    const QScopedValueRollback replacing(m_isReplacing, true);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.insertText(toQString(withLineEnds(text, "\n")));
    document()->clearUndoRedoStacks();
    moveCursor(QTextCursor::Start);
    m_isTyped = false;
}

} // namespace orvandel
