#pragma once

#include "objects/kinds/TextObject.h"

namespace orvandel {

class ObjectCode;

/// A caption. A click runs its code.
class LabelObject final : public TextObject {
public:
    LabelObject(std::string_view name, ObjectCode& code);

    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;
    /// Light grey makes the label transparent.
    void setBackColor(Colour colour) override;

    bool isTransparent() const { return BackColor == buttonFace; }
    /// Centres a low label and aligns a tall one on the left.
    void alignByHeight() { m_centred = Height < 10; }
    bool isCentred() const { return m_centred; }

    void click();

    bool BorderStyle = false;

private:
    ObjectCode& m_code;
    bool m_centred = true;
};

} // namespace orvandel
