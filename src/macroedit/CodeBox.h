#pragma once

#include <QPlainTextEdit>

#include <optional>
#include <string>

namespace orvandel {

class EditedText;

/// A box of several lines that shows a text whose lines are joined by CR LF. Undo goes back over what the
/// user has typed since the program last put a text in, and no further.
class CodeBox final : public QPlainTextEdit {
public:
    explicit CodeBox(EditedText& text);

private:
    std::optional<std::string> typed();
    void replaceText(const std::string& text);

    bool m_isTyped = false;
    bool m_isReplacing = false;
};

} // namespace orvandel
