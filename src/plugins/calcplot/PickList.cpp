#include "plugins/calcplot/PickList.h"

#include "platform/Text.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>

namespace orvandel {

PickList::PickList(Entry entry)
{
    setEditable(entry == Entry::Typed);
    setInsertPolicy(NoInsert);
    if (isEditable())
        setCompleter(nullptr);
    setMaxVisibleItems(20);
}

std::string PickList::text() const
{
    return toBytes(currentText());
}

void PickList::setText(std::string_view text)
{
    const int index = findText(toQString(text));
    if (index >= 0 || isEditable())
        setCurrentIndex(index);
    if (isEditable()) {
        setEditText(toQString(text));
        lineEdit()->setCursorPosition(0);
    }
}

void PickList::offer(const std::vector<std::string>& entries)
{
    QStringList items;
    for (const auto& entry : entries)
        items << toQString(entry);

    const std::string kept = text();
    const QSignalBlocker unchanged(this);
    clear();
    addItems(items);
    setText(kept);
}

void PickList::onPicked(std::function<void()> handler)
{
    connect(this, &QComboBox::activated, this, std::move(handler));
}

void PickList::showPopup()
{
    if (freshEntries)
        offer(freshEntries());
    constexpr int widest = 400;
    const int margin = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    view()->setMinimumWidth(std::min(widest, view()->sizeHintForColumn(0) + margin));
    QComboBox::showPopup();
}

void PickList::focusInEvent(QFocusEvent* event)
{
    if (freshEntries && event->reason() != Qt::PopupFocusReason)
        offer(freshEntries());
    QComboBox::focusInEvent(event);
}

} // namespace orvandel
