#pragma once

#include "objects/TypePlotObj.h"

namespace orvandel {

class ObjectCode;
class Reports;

/// A push button: a click runs its code.
class ButtonObject final : public TypePlotObj {
public:
    ButtonObject(std::string_view name, ObjectCode& code, Reports& reports);

    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;
    void clear(const Fields& fields) override;
    bool takesFocus() const override { return true; }

    void click();

    std::string Caption;

private:
    ObjectCode& m_code;
    Reports& m_reports;
};

} // namespace orvandel
