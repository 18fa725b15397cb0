#include "objects/views/ListItems.h"

#include "objects/kinds/ListObject.h"

namespace orvandel {

bool ListItems::catchUpWith(const ListObject& list)
{
    if (std::exchange(m_revision, list.itemsRevision()) == list.itemsRevision())
        return false;
    QStringList texts;
    for (const std::string& item : list.items())
        texts.append(toQString(item));
    setStringList(texts);
    return true;
}

int ListItems::placeIn(const ListObject& list, int row) const
{
    if (m_revision == list.itemsRevision() || row < 0)
        return row;
    const auto item = std::ranges::find(list.items(), toBytes(index(row).data().toString()));
    return item == list.items().end() ? -1 : int(item - list.items().begin());
}

} // namespace orvandel
