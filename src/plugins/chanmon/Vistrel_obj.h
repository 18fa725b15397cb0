#pragma once

#include "platform/Colour.h"
#include "platform/Setting.h"
#include "platform/Timer.h"
#include "plugins/kit/PropertyControl.h"

#include <cstdint>

namespace orvandel {

/// The channel monitor, without its face: one value against a set point, the alarm, and the trigger that runs
/// the object's code while the alarm holds.
class Vistrel_obj final : public PropertyControl {
public:
    explicit Vistrel_obj(const PluginSite& site);

    std::unique_ptr<QWidget> createFace() override;
    void init(int ControlNum, std::string_view initString) override;
    std::string getInitString() override;
    bool SetControlProp(std::string_view propName, std::string_view value) override;
    void setString(std::string_view text) override;
    int defaultHeight() override { return 10; }
    int defaultWidth() override { return 15; }
    std::string EditSpecial(std::string_view propName) override;

    /// The number that a property's text begins with.
    double numberOf(std::string_view propName);
    /// The value, held to the range of the bar.
    double barPosition();
    double barMaximum() const { return m_barMaximum; }
    int setPoint() const { return m_setPoint; }
    int highestSetPoint() const;
    Colour background() const { return m_background; }
    bool alarmHolds() const { return m_alarmHolds; }

    /// Moves the set point to a whole number in its range; any other number is refused.
    void moveSetPoint(double position);

    /// Something that the face shows may have changed.
    Signal<> changed;
    /// What the set-point box is to show from now on.
    Signal<std::string_view> setPointShown;

private:
    std::string valueOfOtherName(std::string_view) override { return "?"; }

    void setMaximum(double maximum);
    void Timer1_Timer();
    void trigger();

    double m_barMaximum = 100;
    int m_setPoint = 50;
    Colour m_background = 0xFFFFFF;
    bool m_alarmHolds = false;
    /// The host sets "Help" after its special editor has run, which is not to open the page again.
    bool m_helpJustOpened = false;
    std::int64_t m_tickCount = 0;
    Timer m_Timer1;
};

} // namespace orvandel
