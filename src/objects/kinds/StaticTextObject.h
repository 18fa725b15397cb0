#pragma once

#include "objects/kinds/TextObject.h"

namespace orvandel {

/// A scrolling box of several lines. The user may edit it; it runs no code.
class StaticTextObject final : public TextObject {
public:
    explicit StaticTextObject(std::string_view name);

    bool takesFocus() const override { return true; }

    /// Appends to the text, of which the oldest part gives way when it grows long.
    void append(std::string_view text);
    /// Counts the appends, after each of which the end of the text is to be shown.
    std::uint64_t appends() const { return m_appends; }
    /// Makes the text the value, as leaving the box does.
    void storeText();

private:
    std::uint64_t m_appends = 0;
};

} // namespace orvandel
