#pragma once

// The one description of what the editor shows for each kind of plot object. The page is loaded from it and
// applied through it.

#include "objects/ObjectKind.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

class PlotObjects;
class TypePlotObj;

/// Where the error log says that a picture could not be applied.
inline constexpr std::string_view applyPlace = "frmobjset OK_Click  ";

/// The page's rows 0 to 3 hold the position and size; the others up to 10 are text boxes for a kind's own
/// fields. Two check boxes count as further rows, with the texts "0" and "1".
inline constexpr std::size_t firstKindRow = 4;
inline constexpr std::size_t boxCount = 11;
inline constexpr std::size_t gridRow = boxCount;
inline constexpr std::size_t refreshesRow = boxCount + 1;

struct KindField {
    enum class Look {
        Text,
        Number,
        /// A palette index.
        Colour,
        /// A file, of which only the picture is shown.
        Picture,
        /// A box that adds what is typed into it to a list.
        ListAdd,
        Check,
    };

    std::size_t row;
    std::string_view prompt;
    Look look;
    std::function<std::string(TypePlotObj&)> load;
    /// Fails for a text that the object cannot take.
    std::function<void(TypePlotObj&, const std::string&)> apply;
};

/// Texts of the page that a kind cannot take together: the row to mark, and why.
struct FieldConflict {
    std::size_t row;
    std::string reason;
};

struct KindFields {
    /// The form of the update text.
    std::string_view hint;
    /// They are applied in this order.
    std::vector<KindField> fields;
    bool hasFont = false;
    bool hasCode = true;
    bool hasCodePrompt = hasCode;
    /// Runs when all fields have been applied.
    std::function<void(TypePlotObj&, PlotObjects&)> finish;
    /// Looks at the texts of the rows before anything is applied, so that nothing is left half-done.
    std::function<std::optional<FieldConflict>(const std::function<std::string(std::size_t)>& textOf)>
        conflict;
};

/// Rows 0 to 3.
const std::vector<KindField>& geometryFields();
const KindFields& fieldsOf(ObjectKind kind);

} // namespace orvandel
