#pragma once

#include "objects/TypePlotObj.h"

namespace orvandel {

/// A line that scrolls its value to the left without end.
class BannerObject final : public TypePlotObj {
public:
    explicit BannerObject(std::string_view name);

    void create(const Fields& fields) override;
    void set(ValueSetting& setting) override;
    bool takesFocus() const override { return true; }

    /// Called ten times a second.
    void tick();

    /// What is shown until the next step.
    std::string Text;
    /// The ticks that pass between two steps.
    double speed = 4;

private:
    std::int64_t m_ticks = 0;
    /// Where the shown text begins, counted from 1.
    std::size_t m_position = 0;
};

} // namespace orvandel
