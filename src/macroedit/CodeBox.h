#pragma once

#include "platform/OneByteText.h"

#include <optional>
#include <string>

namespace orvandel {

class EditedText;

/// A box of several lines that shows a text whose lines are joined by CR LF. Undo goes back over what the
/// user has typed since the program last put a text in, and no further.
class CodeBox final : public OneByteTextEdit {
public:
    explicit CodeBox(EditedText& text);

private:
    std::optional<std::string> typed();
    void replaceText(const std::string& text);

    bool m_isTyped = false;
    bool m_isReplacing = false;
};

} // namespace orvandel
