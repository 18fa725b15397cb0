#pragma once

#include "objects/kinds/ButtonObject.h"
#include "objects/views/ObjectView.h"

#include <QPushButton>

namespace orvandel {

/// A push button whose caption wraps.
class ButtonView final : public ViewOf<ButtonObject> {
public:
    ButtonView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel);

private:
    void catchUp() override;

    QPushButton* m_button;
};

} // namespace orvandel
