#pragma once

#include "objects/kinds/CheckObject.h"
#include "objects/views/ObjectView.h"

#include <QCheckBox>

namespace orvandel {

/// A check box whose box grows with its font.
class CheckView final : public ViewOf<CheckObject> {
public:
    CheckView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel);

private:
    void catchUp() override;

    QCheckBox* m_box;
};

} // namespace orvandel
