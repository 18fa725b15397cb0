#include "objects/ObjectKind.h"

#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace orvandel {

namespace {

using enum ObjectKind;

// The numbers in the messages are part of their wording; the limit is the table's, for all kinds together.
constexpr auto kinds = std::to_array<KindTraits>({
    {Button, "oButton", "BUTN", 10, 5},
    {Check, "oCheck", "chkobj", 15, 5, "Maximum number of objects defined-32"},
    {.kind = List,
     .word = "oList",
     .control = "lstobj",
     .defaultWidth = 15,
     .defaultHeight = 20,
     .extraHeight = 1},
    {Drop, "oDrop", "dropObj", 15, 0},
    {Text, "oText", "Textobj", 15, 4},
    {StaticText, "oSText", "objoSText", 15, 10},
    {Label, "oLabel", "lblObj", 10, 3},
    {Banner, "oBanner", "objBanner", 15, 3},
    {VSlider, "oVSlider", "VsliderObj", 3, 15},
    {HSlider, "oHSlider", "HSliderObj", 15, 5},
    {Meter, "oMeter", "obj_meter", 20, 20},
    {Gauge, "oGauge", "obj_gauge", 8, 30},
    {HBar, "oHBar", "HPBARobj", 15, 3, " Maximum number of objects defined-64"},
    {VBar, "oVBar", "VPBARObj", 3, 15},
    {Image, "oImage", "ImgObj", 10, 15},
    {.kind = ImageButton,
     .word = "oImgBut",
     .control = "ImgButObj",
     .defaultWidth = 10,
     .defaultHeight = 15,
     .extraHeight = 1},
    {PlotArea, "oPlot", "picObj", 40, 30},
    {PlugIn, "", "plugInCtl", 0, 0},
});

static_assert(std::ranges::is_sorted(kinds, {}, &KindTraits::kind) &&
              kinds.size() == std::size_t(PlugIn) + 1);

} // namespace

std::span<const KindTraits> builtInKinds()
{
    return std::span(kinds).first(std::size_t(PlugIn));
}

const KindTraits& traitsOf(ObjectKind kind)
{
    return kinds[std::size_t(kind)];
}

const KindTraits* findKind(std::string_view word)
{
    if (!startsWithNoCase(word, "O"))
        return nullptr;
    for (const KindTraits& traits : builtInKinds()) {
        if (equalsNoCase(traits.word, word))
            return &traits;
    }
    return nullptr;
}

} // namespace orvandel
