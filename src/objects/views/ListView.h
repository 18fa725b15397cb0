#pragma once

#include "objects/kinds/ListObject.h"
#include "objects/views/ListItems.h"
#include "objects/views/ObjectView.h"

#include <QListView>

namespace orvandel {

/// A list box.
class ListView final : public ViewOf<ListObject> {
public:
    ListView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel);

private:
    void catchUp() override;
    void select(const QModelIndex& index);

    QListView* m_list;
    ListItems* m_items;
    bool m_catchingUp = false;
};

} // namespace orvandel
