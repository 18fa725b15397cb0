#include "objeditor/pages/KindFields.h"

#include "objects/PlotObjects.h"
#include "objects/kinds/BannerObject.h"
#include "objects/kinds/BarObject.h"
#include "objects/kinds/ButtonObject.h"
#include "objects/kinds/CheckObject.h"
#include "objects/kinds/DialObject.h"
#include "objects/kinds/ImageButtonObject.h"
#include "objects/kinds/LabelObject.h"
#include "objects/kinds/ListObject.h"
#include "objects/kinds/PlotAreaObject.h"
#include "objects/kinds/SliderObject.h"
#include "platform/Error.h"
#include "platform/Number.h"

namespace orvandel {

namespace {

using Look = KindField::Look;
using Typed = const std::string&;

/// A field of the objects of a class. `load` may be a pointer to a member.
template <class Class>
KindField field(std::size_t row, std::string_view prompt, Look look, auto load, auto apply)
{
    return {
        row, prompt, look,
        [load](TypePlotObj& object) { return std::invoke(load, static_cast<Class&>(object)); },
        [apply](TypePlotObj& object, Typed text) { std::invoke(apply, static_cast<Class&>(object), text); }};
}

/// A text that is stored as it is typed.
template <class Class>
KindField verbatim(std::size_t row, std::string_view prompt, std::string Class::*text, Look look = Look::Text)
{
    return field<Class>(row, prompt, look, text,
                        [text](Class& object, Typed typed) { object.*text = typed; });
}

/// A number of which anything that follows is ignored.
template <class Class>
KindField leading(std::size_t row, std::string_view prompt, auto get, auto set)
{
    return field<Class>(
        row, prompt, Look::Number, [get](Class& object) { return numberText(std::invoke(get, object)); },
        [set](Class& object, Typed text) { std::invoke(set, object, leadingNumber(text)); });
}

KindField percent(std::size_t row, std::string_view prompt, auto get, auto set)
{
    return {row, prompt, Look::Number,
            [get](TypePlotObj& object) { return formatNumber(get(object), "0.0"); }, set};
}

double within(double value, double lowest, double highest)
{
    if (value < lowest || value > highest)
        throw Error::invalidArgument();
    return value;
}

template <class Class>
KindField border(std::size_t row, std::string_view prompt)
{
    return leading<Class>(row, prompt, &Class::BorderStyle,
                          [](Class& object, double style) { object.BorderStyle = toIndex(style, 2) == 1; });
}

/// What palette index 7 means as a back colour.
enum class Seven { LightGrey, ButtonFace };

KindField colour(std::size_t row, std::string_view prompt, Colour TypePlotObj::*member,
                 Seven seven = Seven::LightGrey)
{
    const bool isFace = seven == Seven::ButtonFace;
    const auto load = [=](TypePlotObj& object) {
        return isFace && object.*member == buttonFace ? "7" : colourIndexText(object.*member);
    };
    const auto apply = [=](TypePlotObj& object, Typed text) {
        // A colour outside the palette shows as an empty box, which must not turn it black.
        if (text.empty() && load(object).empty())
            return;
        const double index = leadingNumber(text);
        object.*member = isFace && index == 7 ? buttonFace : QBColor(index);
    };
    return {row, prompt, Look::Colour, load, apply};
}

KindField backColour(std::size_t row, Seven seven)
{
    return colour(row, "Back Color:", &TypePlotObj::BackColor, seven);
}

KindField textColour(std::size_t row)
{
    return colour(row, "Text Color:", &TypePlotObj::ForeColor);
}

/// A scale that ends where it begins cannot be drawn. Limits that are not numbers are left to their rows.
std::optional<FieldConflict> emptyScale(const std::function<std::string(std::size_t)>& textOf)
{
    const auto single = [&](std::size_t row) -> std::optional<double> {
        try {
            return toSingle(toNumber(textOf(row)));
        } catch (const Error&) {
            return {};
        }
    };
    const auto minimum = single(4);
    if (!minimum || minimum != single(5))
        return {};
    return FieldConflict{5, concat("Scale Min and Scale Max are both ", singleText(*minimum),
                                   ", which leaves the scale no span.")};
}

KindFields dial(std::string_view hint)
{
    const auto limit = [](std::size_t row, std::string_view prompt, double DialScale::*end, bool mayBeEmpty) {
        return field<DialObject>(
            row, prompt, Look::Number, [=](DialObject& dial) { return singleText(dial.scale.*end); },
            [=](DialObject& dial, Typed text) {
                if (!text.empty() || !mayBeEmpty)
                    dial.scale.*end = toSingle(toNumber(text));
            });
    };
    return {.hint = hint,
            .fields = {limit(4, "Scale Min:", &DialScale::minimum, false),
                       limit(5, "Scale Max:", &DialScale::maximum, false),
                       limit(6, "Alarm Min:", &DialScale::alarmMinimum, true),
                       limit(7, "Alarm Max:", &DialScale::alarmMaximum, true)},
            .finish =
                [](TypePlotObj& object, PlotObjects&) {
                    auto& dial = static_cast<DialObject&>(object);
                    dial.setReading(toNumber(singleText((dial.scale.minimum + dial.scale.maximum) / 2)));
                },
            .conflict = emptyScale};
}

KindFields plotArea()
{
    using Area = PlotAreaObject;
    const auto limit = [](std::size_t row, std::string_view prompt, double Area::*end) {
        return field<Area>(
            row, prompt, Look::Number,
            [=](Area& area) { return area.*end == Area::automatic ? "A" : singleText(area.*end); },
            [=](Area& area, Typed text) {
                const bool isAutomatic = trim(text).empty() || equalsNoCase(trim(text), "A");
                area.*end = isAutomatic ? Area::automatic : toSingle(leadingNumber(text));
            });
    };
    return {.hint = "Update .Set=point value",
            .fields = {limit(4, "Y Min:", &Area::Y1), limit(5, "Y Max:", &Area::Y2),
                       limit(6, "X Min:", &Area::X1), limit(7, "X Max:", &Area::X2),
                       verbatim(9, "Y Label:", &Area::YLabel, Look::Number),
                       verbatim(10, "X Label:", &Area::XLabel, Look::Number),
                       verbatim(8, "Channel:", &Area::channel, Look::Number),
                       verbatim(gridRow, "Show Grid", &Area::showGridFlag, Look::Check),
                       verbatim(refreshesRow, "Refreshes", &Area::refreshesFlag, Look::Check)},
            .finish = [](TypePlotObj& object, PlotObjects& objects) {
                static_cast<Area&>(object).restart();
                objects.objGrid();
            }};
}

KindField multiLineText()
{
    return field<TextObject>(4, "Text:", Look::Text, &TextObject::Value, &TextObject::setValue);
}

KindFields textBox()
{
    return {.hint = ".Set Update: text,back color,font color",
            .fields = {multiLineText(), backColour(5, Seven::LightGrey), textColour(6)},
            .hasFont = true};
}

KindFields label()
{
    return {.hint = "Update .Set=text,back color,font color",
            .fields = {multiLineText(), backColour(5, Seven::ButtonFace), textColour(6),
                       border<LabelObject>(8, "Border (0/1):")},
            .hasFont = true,
            .hasCodePrompt = false,
            .finish = [](TypePlotObj& object, PlotObjects&) {
                static_cast<LabelObject&>(object).alignByHeight();
            }};
}

KindFields banner()
{
    using Banner = BannerObject;
    return {.hint = "Update .Set=text,back color,font color, speed",
            .fields = {field<Banner>(4, "Text:", Look::Text, &Banner::Value,
                                     [](Banner& banner, Typed text) { banner.Text = banner.Value = text; }),
                       backColour(5, Seven::ButtonFace), textColour(6),
                       leading<Banner>(8, "Speed:", &Banner::speed,
                                       [](Banner& banner, double speed) { banner.speed = speed; })},
            .hasFont = true,
            .hasCode = false};
}

KindFields button()
{
    const auto setCaption = [](ButtonObject& button, Typed text) { button.Caption = button.Value = text; };
    return {.hint = "Update .Set=text",
            .fields = {field<ButtonObject>(4, "Text:", Look::Text, &ButtonObject::Caption, setCaption)},
            .hasFont = true};
}

KindFields checkBox()
{
    return {.hint = "Update .Set=value",
            .fields = {verbatim(4, "Text:", &CheckObject::Caption),
                       field<CheckObject>(5, "Value (0/1):", Look::Number, &CheckObject::Value,
                                          [](CheckObject& box, Typed text) { box.setState(toNumber(text)); }),
                       backColour(6, Seven::ButtonFace), textColour(7)},
            .hasFont = true};
}

KindFields list(std::string_view hint)
{
    return {.hint = hint,
            .fields = {{5, "List Add:", Look::ListAdd, [](TypePlotObj&) { return std::string(); }, {}}},
            .hasFont = true,
            .finish = [](TypePlotObj& object, PlotObjects&) {
                auto& list = static_cast<ListObject&>(object);
                if (!list.items().empty())
                    list.select(0);
                list.Value = list.Text();
            }};
}

KindFields slider()
{
    using Slider = SliderObject;
    // The maximum gives way for the moment, so that a range can move past its old one.
    const auto setMin = [](Slider& slider, double min) {
        slider.setRange(min, std::max<double>(min, slider.Max()));
    };
    const auto setMax = [](Slider& slider, double max) { slider.setRange(slider.Min(), max); };
    const auto setValue = [](Slider& slider, double value) {
        slider.moveTo(within(value, slider.Min(), slider.Max()));
        slider.Value = numberText(value);
    };
    return {.hint = "Update .Set=value,min,max",
            .fields = {leading<Slider>(4, "Min:", &Slider::Min, setMin),
                       leading<Slider>(5, "Max:", &Slider::Max, setMax),
                       leading<Slider>(6, "Value:", &Slider::position, setValue)}};
}

KindFields bar()
{
    // Both are shown, and so compared, in single precision.
    const auto setLevel = [](BarObject& bar, Typed text) {
        within(toSingle(leadingNumber(text)), 0, bar.Max());
        bar.setLevel(leadingNumber(text));
    };
    return {.hint = "Update .Set=value,max",
            .fields = {field<BarObject>(
                           4, "Max:", Look::Number, [](BarObject& bar) { return singleText(bar.Max()); },
                           [](BarObject& bar, Typed text) { bar.setMax(leadingNumber(text)); }),
                       field<BarObject>(
                           5, "Value:", Look::Number, [](BarObject& bar) { return singleText(bar.level()); },
                           setLevel)},
            .hasCode = false};
}

KindFields image()
{
    return {.hint = "Update .Set=media path\\image",
            .fields = {border<ImageObject>(5, "Border(1/0):"),
                       verbatim(4, "Image:", &ImageObject::Image0, Look::Picture)},
            .finish = [](TypePlotObj& object, PlotObjects&) {
                auto& image = static_cast<ImageObject&>(object);
                image.showOrPlaceholder(image.Image0, applyPlace);
            }};
}

KindFields imageButton()
{
    return {.hint = "Update .Set=value (0,1)",
            .fields = {border<ImageObject>(5, "Border(1/0):"),
                       verbatim(7, "Value:", &TypePlotObj::Value, Look::Number),
                       verbatim(4, "Image0:", &ImageObject::Image0, Look::Picture),
                       verbatim(6, "Image1:", &ImageButtonObject::Image1, Look::Picture)},
            .finish = [](TypePlotObj& object, PlotObjects&) {
                auto& button = static_cast<ImageButtonObject&>(object);
                const double state = parseNumber(button.Value).value_or(1);
                if (state == 0 || state == 1)
                    button.showOrPlaceholder(state == 0 ? button.Image0 : button.Image1, applyPlace);
            }};
}

} // namespace

const std::vector<KindField>& geometryFields()
{
    using Object = TypePlotObj&;
    static const std::vector<KindField> fields = {
        percent(
            0, "Left:", [](Object o) { return o.Left; },
            [](Object o, Typed text) { o.Left = toSingle(toNumber(text)); }),
        percent(
            1, "Top:", [](Object o) { return 100 - o.Top; },
            [](Object o, Typed text) { o.Top = toSingle(100 - toNumber(text)); }),
        percent(
            2, "Width:", [](Object o) { return o.Width; },
            [](Object o, Typed text) { o.resize(toNumber(text), o.Height); }),
        percent(
            3, "Height:", [](Object o) { return o.bounds().height(); },
            [](Object o, Typed text) {
                // The height of a drop list follows its font.
                if (o.kind() != ObjectKind::Drop)
                    o.resize(o.Width, toNumber(text));
            }),
    };
    return fields;
}

const KindFields& fieldsOf(ObjectKind kind)
{
    using enum ObjectKind;
    static const std::map<ObjectKind, KindFields> kinds = {
        {Button, button()},
        {Check, checkBox()},
        {List, list("Update .Set=Value")},
        {Drop, list("Update .Set=value")},
        {Text, textBox()},
        {StaticText, textBox()},
        {Label, label()},
        {Banner, banner()},
        {VSlider, slider()},
        {HSlider, slider()},
        {Meter, dial("Update .Set= cur,min,max,low,high")},
        {Gauge, dial("Update .Set=cur ,min,max,low,high")},
        {HBar, bar()},
        {VBar, bar()},
        {Image, image()},
        {ImageButton, imageButton()},
        {PlotArea, plotArea()},
        {PlugIn, {.hint = ".Set update:"}},
    };
    return kinds.at(kind);
}

} // namespace orvandel
