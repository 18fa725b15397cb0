#pragma once

#include "objects/TypePlotObj.h"

namespace orvandel {

class ObjectCode;

/// A horizontal or vertical slider over whole numbers. Every change of its position runs its code.
class SliderObject final : public TypePlotObj {
public:
    SliderObject(ObjectKind kind, std::string_view name, ObjectCode& code);

    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;
    bool takesFocus() const override { return true; }

    bool isVertical() const { return kind() == ObjectKind::VSlider; }
    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int position() const { return m_position; }
    int TickFrequency() const { return (m_max - m_min) / 10; }
    /// The step of Page Up and Page Down.
    int LargeChange() const { return m_largeChange; }

    /// Holds the position to the new range. Fails if the range is inverted or wider than 32 bits.
    void setRange(double min, double max);
    /// Rounds, and holds the position to the range.
    void moveTo(double position);

private:
    void holdToGivenLimits(ValueSetting& setting);
    void takeRange(std::string_view min, std::string_view max);
    void storeRange(double min, double max);

    ObjectCode& m_code;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    int m_largeChange = 10;
};

} // namespace orvandel
