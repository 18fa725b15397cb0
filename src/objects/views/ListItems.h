#pragma once

#include <QStringListModel>

namespace orvandel {

class ListObject;

/// The items of a list or a drop list as its widget last saw them.
class ListItems final : public QStringListModel {
public:
    using QStringListModel::QStringListModel;

    /// Says whether the items had changed.
    bool catchUpWith(const ListObject& list);
    /// The place that the item shown in `row` has in the list now, or -1. Instructions may have changed the
    /// list since the last frame, and the user means what was on the screen.
    int placeIn(const ListObject& list, int row) const;

    Qt::ItemFlags flags(const QModelIndex&) const override
    {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

private:
    std::uint64_t m_revision = 0;
};

} // namespace orvandel
