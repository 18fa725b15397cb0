#pragma once

#include "objects/TypePlotObj.h"

namespace orvandel {

class ObjectCode;

/// A check box. Every change of its state, by the user or by an instruction, runs its code.
class CheckObject final : public TypePlotObj {
public:
    CheckObject(std::string_view name, ObjectCode& code);

    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;
    bool takesFocus() const override { return true; }

    /// 0 unchecked, 1 checked, 2 greyed.
    int state() const { return m_state; }
    /// Fails for any other number.
    void setState(double state);
    void click() { setState(m_state == 0 ? 1 : 0); }

    std::string Caption;

private:
    ObjectCode& m_code;
    int m_state = 0;
};

} // namespace orvandel
