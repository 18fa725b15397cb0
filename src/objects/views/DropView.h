#pragma once

#include "objects/kinds/DropObject.h"
#include "objects/views/ListItems.h"
#include "objects/views/ObjectView.h"

#include <QComboBox>

namespace orvandel {

/// A drop list with an edit field.
class DropView final : public ViewOf<DropObject> {
public:
    DropView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel);

private:
    void catchUp() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QComboBox* m_box;
    ListItems* m_items;
};

} // namespace orvandel
