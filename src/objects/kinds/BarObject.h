#pragma once

#include "objects/TypePlotObj.h"

namespace orvandel {

/// A horizontal or vertical bar that shows a value between 0 and its maximum.
class BarObject final : public TypePlotObj {
public:
    using TypePlotObj::TypePlotObj;

    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;
    bool takesFocus() const override { return true; }

    bool isVertical() const { return kind() == ObjectKind::VBar; }
    double Max() const { return m_max; }
    double level() const { return m_level; }

    /// Fails unless `max` is above 0.
    void setMax(double max);
    /// Holds the level to the bar's range.
    void setLevel(double level);

private:
    double m_max = 100;
    double m_level = 0;
};

} // namespace orvandel
