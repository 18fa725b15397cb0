#pragma once

// What is dragged out of the palettes, and how it is picked up and put down.

#include <QMimeData>
#include <QPixmap>

#include <functional>
#include <memory>
#include <string>

class QListWidget;
class QWidget;

namespace orvandel {

/// Something on its way from a palette to a box of the editor.
struct PaletteItem {
    enum class Source { Colour, File, Value, Math, Instruction };

    Source source;
    /// A palette index, a path, or a name from one of the lists.
    std::string text;

    bool isName() const { return source >= Source::Value; }
    /// A name as code writes it: "(AMAX)", "[A,+,B]", "!SEND".
    std::string notation() const;
};

std::unique_ptr<QMimeData> toMimeData(const PaletteItem& item);
/// What makes an object when it is dropped on the panel: "oMeter", "Vistrel_OBJ".
std::unique_ptr<QMimeData> creationMimeData(std::string_view target);

/// What a drag carries, or null for no drag, and what is seen beside the pointer.
struct Cargo {
    std::unique_ptr<QMimeData> data;
    QPixmap picture;
};

/// Moving the mouse on `source` with the left button held starts a drag.
void dragFrom(QWidget* source, std::function<Cargo()> pickUp);
/// `target` takes the items that `wants`, and refuses everything else from the palettes.
void acceptItems(QWidget* target, std::function<bool(const PaletteItem&)> wants,
                 std::function<void(const PaletteItem&)> take);

/// The entries of `list` can be dragged away.
void dragEntriesFrom(QListWidget* list, std::function<std::unique_ptr<QMimeData>(int row)> dataOf);
/// Calls `act` for an entry that is clicked or reached with the keys; starting a drag on it does not count.
void onChoosing(QListWidget* list, std::function<void(int row)> act);

} // namespace orvandel
