#pragma once

#include "objects/TypePlotObj.h"

namespace orvandel {

/// What text boxes, static texts and labels share: a text, two colours and a font, set by the same fields.
class TextObject : public TypePlotObj {
public:
    using TypePlotObj::TypePlotObj;

    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;
    void clear(const Fields&) override { setText({}); }

    /// What is shown, with CR LF between lines. It is not the value until the user leaves the box.
    const std::string& Text() const { return m_text; }
    virtual void setText(std::string_view text) { m_text = text; }
    /// Stores `value` and shows it, "\n" being a line break.
    void setValue(std::string_view value);
    virtual void setBackColor(Colour colour) { BackColor = colour; }

protected:
    std::string m_text;
};

} // namespace orvandel
