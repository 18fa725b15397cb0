#include "plugins/chanmon/Vistrel_obj.h"

#include "platform/Number.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "plugins/chanmon/MonitorFace.h"
#include "plugins/kit/ColourText.h"

#include <algorithm>
#include <limits>
#include <span>

namespace orvandel {

namespace {

constexpr std::string_view helpPage = "Vistrel.htm";
constexpr int ticksPerSecond = 10;
constexpr std::size_t geometryFields = 4;
/// What follows the title in the creation line.
constexpr std::string_view numberFields[] = {"Max Value", "Auto Update", "Auto Channel"};

std::vector<ControlPropDef> monitorProperties()
{
    using enum PropertyEditor;
    return {
        {"Low Alarm", "0", Check, "", "Alarm will occur at values less than the setpoint.", true, true},
        {"Color", "&HFFFFFF", Special, "",
         "Sets the background color of the control.  Value is commonly hexadecimal (0-F) with each 2 digits "
         "representing the amount of Blue, Green and Red (&HFF0000 = max blue, no green, no red).",
         true, true},
        {"Auto Update", "0", Check, "", "Sets the control to poll Orvandel for value.", false, true},
        {"Text", "Label1", Text, "", "Sets the title of the control.", false, true},
        {"Trigger", "0", Check, "", "When set, triggers Orvandel run code on alarm.", true, true},
        {"Trigger Interval", "5", Text, "",
         "If trigger is set, determines how frequently (in seconds) to trigger the controls Orvandel code on "
         "alarm.",
         true, false},
        {"Auto Channel", "0", EditableList, "0,1,2,3,4,5,6,7,8,9",
         "For Auto Update, sets the channel to monitor.", false, true},
        {"Max Value", "100", Text, "", "Sets the maximum value of slider and bar.", true, true},
        {"Help", "0", Special, "", "Opens the help file.", false, false},
        {"PopUp Menu", "1", Check, "", "Enables control PopUp menu.", true, true},
        {"Value", "0", Text, "", "Accepts the current value.", false, true},
        {"Alarm Value", "50", Text, "", "Sets the alarm value.", true, true},
        {},
    };
}

/// A title is saved with its commas. Such a line has too many fields, and ends in the three numbers.
std::size_t fieldsOfTitle(std::span<const std::string_view> fields)
{
    const auto numbers = std::size(numberFields);
    const bool endsInNumbers =
        fields.size() > numbers && std::ranges::all_of(fields.last(numbers), isNumeric);
    return endsInNumbers ? fields.size() - numbers : 1;
}

} // namespace

Vistrel_obj::Vistrel_obj(const PluginSite& site)
    : PropertyControl(site, "Vistrel", monitorProperties())
    , m_Timer1(site.clock, [this] { Timer1_Timer(); })
{
}

std::unique_ptr<QWidget> Vistrel_obj::createFace()
{
    return std::make_unique<MonitorFace>(*this);
}

void Vistrel_obj::init(int, std::string_view initString)
{
    const auto all = split(initString, ",");
    if (all.size() > geometryFields) {
        const auto fields = std::span(all).subspan(geometryFields);
        const auto titleFields = fieldsOfTitle(fields);
        if (const auto title = join(fields.first(titleFields), ","); !title.empty())
            SetControlProp("Text", title);
        const auto numbers = fields.subspan(titleFields);
        for (std::size_t i = 0; i < std::min(numbers.size(), std::size(numberFields)); ++i) {
            if (!numbers[i].empty())
                SetControlProp(numberFields[i], numbers[i]);
        }
    }
    m_Timer1.start(1000ms / ticksPerSecond);
    site().host.QueueFront("!stat (RTIME)");
}

std::string Vistrel_obj::getInitString()
{
    std::string fields = GetControlProp("Text");
    for (const auto name : numberFields) {
        const std::string text = GetControlProp(name);
        fields += concat(',', isNumeric(text) && !contains(text, ',') ? text : numberText(numberOf(name)));
    }
    return fields;
}

bool Vistrel_obj::SetControlProp(std::string_view propName, std::string_view value)
{
    ControlPropDef* property = findRow(propName);
    if (!property)
        return equalsNoCase(propName, "LOAD");

    property->value = value;
    const std::string& name = property->propName;
    if (name == "Color") {
        m_background = parseColourText(value).value_or(m_background);
    } else if (name == "Alarm Value") {
        moveSetPoint(numberOf(name));
        setPointShown.notify(value);
    } else if (name == "Max Value") {
        setMaximum(numberOf(name));
    } else if (name == "Help" && !std::exchange(m_helpJustOpened, false)) {
        survives([this] { openHelp(helpPage); });
    }
    changed.notify();
    return true;
}

void Vistrel_obj::setString(std::string_view text)
{
    SetControlProp("Value", before(text, ','));
}

std::string Vistrel_obj::EditSpecial(std::string_view propName)
{
    if (propName == "Color") {
        // The control may be gone when the dialog returns.
        const std::string unchanged = GetControlProp("Color");
        const auto chosen = site().prompts.chooseColour(m_background);
        return chosen ? "&H" + colourDigits(*chosen) : unchanged;
    }
    if (propName == "Help") {
        openHelp(helpPage);
        m_helpJustOpened = true;
    }
    return {};
}

double Vistrel_obj::numberOf(std::string_view propName)
{
    // A number too large to be read still lies beyond every limit.
    const std::string text = GetControlProp(propName);
    double number = std::numeric_limits<double>::max() * (trimLeft(text).starts_with('-') ? -1 : 1);
    survives([&] { number = leadingNumber(text); });
    return number;
}

double Vistrel_obj::barPosition()
{
    return std::clamp(numberOf("Value"), 0.0, m_barMaximum);
}

int Vistrel_obj::highestSetPoint() const
{
    return clampToInt(m_barMaximum, 0, std::numeric_limits<int>::max() - 1);
}

void Vistrel_obj::moveSetPoint(double position)
{
    const int whole = clampToInt(position, -1, std::numeric_limits<int>::max());
    if (whole < 0 || whole > highestSetPoint() || whole == m_setPoint)
        return;
    m_setPoint = whole;
    SetControlProp("Alarm Value", numberText(whole));
}

void Vistrel_obj::setMaximum(double maximum)
{
    if (maximum <= 0)
        return;
    m_barMaximum = maximum;
    moveSetPoint(std::min(m_setPoint, highestSetPoint()));
}

void Vistrel_obj::Timer1_Timer()
{
    if (numberOf("Auto Update") == 1) {
        std::string value;
        survives([&] { value = site().host.macValues("AINVAL" + GetControlProp("Auto Channel")); });
        if (value != GetControlProp("Value"))
            SetControlProp("Value", value);
    }

    const bool holds = numberOf("Low Alarm") == 1 ? barPosition() < m_setPoint : barPosition() > m_setPoint;
    if (std::exchange(m_alarmHolds, holds) != holds)
        changed.notify();
    trigger();
}

// The count keeps its own pace: it does not start anew when an alarm begins.
void Vistrel_obj::trigger()
{
    const double period = numberOf("Trigger Interval") * ticksPerSecond;
    if (m_alarmHolds && parseNumber(GetControlProp("Trigger")) == 1 && double(m_tickCount) == period)
        survives([this] { site().host.runControlCode(); });
    if (double(++m_tickCount) > period)
        m_tickCount = 1;
}

} // namespace orvandel
