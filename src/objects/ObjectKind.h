#pragma once

// The kinds of plot object, and the one table of their words, defaults and messages.

#include <span>
#include <string_view>

namespace orvandel {

enum class ObjectKind {
    Button,
    Check,
    List,
    Drop,
    Text,
    StaticText,
    Label,
    Banner,
    VSlider,
    HSlider,
    Meter,
    Gauge,
    HBar,
    VBar,
    Image,
    ImageButton,
    PlotArea,
    PlugIn,
};

struct KindTraits {
    ObjectKind kind;
    /// As files write it; instructions may use any case.
    std::string_view word;
    /// The objectName of the widgets that show objects of this kind.
    const char* control;
    /// In percent of the panel.
    double defaultWidth;
    double defaultHeight;
    /// What is reported when the table is full.
    std::string_view limitMessage = "Maximum number of objects defined-64";
    /// The object is made this much taller than its creation line says.
    double extraHeight = 0;
};

/// Every kind but the plug-in controls, which have no word of their own.
std::span<const KindTraits> builtInKinds();
const KindTraits& traitsOf(ObjectKind kind);
/// Null if `word` is no kind's.
const KindTraits* findKind(std::string_view word);

/// The MIME type of something dragged from a palette onto the panel. Its data is the target of a creation
/// line, without the ".": a kind's word ("oButton"), or a plug-in's class word and "_OBJ".
inline constexpr char objectKindMimeType[] = "application/x-orvandel-object-kind";

} // namespace orvandel
