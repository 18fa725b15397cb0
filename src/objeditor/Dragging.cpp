#include "objeditor/Dragging.h"

#include "objects/ObjectKind.h"
#include "objeditor/Boxes.h"
#include "platform/Text.h"

#include <QDrag>
#include <QListWidget>

namespace orvandel {

namespace {

/// Its data is one byte for the source, and then the text.
constexpr char paletteItemMimeType[] = "application/x-orvandel-palette-item";

std::unique_ptr<QMimeData> mimeData(const char* type, std::string_view bytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(type, QByteArray(bytes.data(), qsizetype(bytes.size())));
    return data;
}

std::optional<PaletteItem> itemIn(const QMimeData& data)
{
    const std::string bytes = data.data(paletteItemMimeType).toStdString();
    if (bytes.empty())
        return {};
    return PaletteItem{PaletteItem::Source(bytes.front()), bytes.substr(1)};
}

void carry(QWidget* source, Cargo cargo)
{
    if (!cargo.data)
        return;
    auto* drag = new QDrag(source);
    drag->setMimeData(cargo.data.release());
    drag->setPixmap(cargo.picture);
    drag->exec(Qt::CopyAction);
}

} // namespace

std::string PaletteItem::notation() const
{
    switch (source) {
    case Source::Value:
        return concat('(', text, ')');
    case Source::Math:
        return concat('[', text, ']');
    case Source::Instruction:
        // A few keywords exist only as drawing lines, and are listed with that prefix.
        return text.starts_with('^') ? text : '!' + text;
    default:
        return text;
    }
}

std::unique_ptr<QMimeData> toMimeData(const PaletteItem& item)
{
    return mimeData(paletteItemMimeType, char(item.source) + item.text);
}

std::unique_ptr<QMimeData> creationMimeData(std::string_view target)
{
    return mimeData(objectKindMimeType, target);
}

void dragFrom(QWidget* source, std::function<Cargo()> pickUp)
{
    filterEvents(source, [source, pickUp = std::move(pickUp),
                          pressed = std::optional<QPoint>()](QEvent& event) mutable {
        if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick)
            pressed = static_cast<QMouseEvent&>(event).pos();
        if (event.type() != QEvent::MouseMove)
            return false;
        const auto& move = static_cast<QMouseEvent&>(event);
        if (move.buttons() != Qt::LeftButton)
            return false;
        if (pressed && (move.pos() - *pressed).manhattanLength() >= QApplication::startDragDistance()) {
            pressed.reset();
            carry(source, pickUp());
        }
        // A list would move its selection along with the pointer.
        return true;
    });
}

void acceptItems(QWidget* target, std::function<bool(const PaletteItem&)> wants,
                 std::function<void(const PaletteItem&)> take)
{
    target->setAcceptDrops(true);
    filterEvents(target, [wants = std::move(wants), take = std::move(take)](QEvent& event) {
        const QEvent::Type type = event.type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return false;
        auto& drop = static_cast<QDropEvent&>(event);
        const auto item = itemIn(*drop.mimeData());
        if (!item || !wants(*item))
            return false;
        drop.acceptProposedAction();
        if (type == QEvent::Drop)
            take(*item);
        return true;
    });
}

void dragEntriesFrom(QListWidget* list, std::function<std::unique_ptr<QMimeData>(int row)> dataOf)
{
    dragFrom(list->viewport(), [list, dataOf = std::move(dataOf)] {
        const QListWidgetItem* entry = list->selectedItems().value(0);
        if (!entry)
            return Cargo();
        const QIcon icon = entry->icon();
        return Cargo{dataOf(list->row(entry)),
                     icon.isNull() ? list->viewport()->grab(list->visualItemRect(entry)) : icon.pixmap(32)};
    });
}

void onChoosing(QListWidget* list, std::function<void(int row)> act)
{
    QObject::connect(list, &QListWidget::itemClicked, list,
                     [list, act](QListWidgetItem* entry) { act(list->row(entry)); });
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list, act] {
        if (const auto* entry = list->selectedItems().value(0);
            entry && QApplication::mouseButtons() == Qt::NoButton)
            act(list->row(entry));
    });
}

} // namespace orvandel
