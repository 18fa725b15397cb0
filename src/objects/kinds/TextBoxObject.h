#pragma once

#include "objects/kinds/TextObject.h"

namespace orvandel {

class ObjectCode;

/// A box for one line of text. Leaving it after a change stores the text and runs the code.
class TextBoxObject final : public TextObject {
public:
    /// `textObjDirty` is one flag for all boxes: a change in any of them counts for the next that is left.
    TextBoxObject(std::string_view name, ObjectCode& code, bool& textObjDirty);

    void setText(std::string_view text) override;
    bool takesFocus() const override { return true; }

    void enter();
    void type(std::string_view text);
    void leave();

private:
    ObjectCode& m_code;
    bool& m_textObjDirty;
};

} // namespace orvandel
