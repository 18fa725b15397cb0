#include "objects/views/ListView.h"

#include <QScopedValueRollback>

namespace orvandel {

ListView::ListView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel)
    : ViewOf(std::move(object), metrics, panel)
    , m_list(new QListView)
    , m_items(new ListItems(m_list))
{
    hold(m_list);
    m_list->setModel(m_items);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (!m_catchingUp && !selected.isEmpty())
                    select(selected.indexes().front());
            });
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        select(index);
        model().doubleClick();
    });
}

void ListView::select(const QModelIndex& index)
{
    if (const int place = m_items->placeIn(model(), index.row()); place >= 0)
        model().select(place);
}

void ListView::catchUp()
{
    const QScopedValueRollback catchingUp(m_catchingUp, true);
    showColours();
    m_items->catchUpWith(model());
    const QModelIndex selected = m_items->index(model().ListIndex());
    if (m_list->selectionModel()->isSelected(selected))
        return;
    m_list->selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(selected);
}

} // namespace orvandel
