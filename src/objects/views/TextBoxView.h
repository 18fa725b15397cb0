#pragma once

#include "objects/kinds/TextBoxObject.h"
#include "objects/views/ObjectView.h"

#include <QLineEdit>

namespace orvandel {

/// A box for one line of text.
class TextBoxView final : public ViewOf<TextBoxObject> {
public:
    TextBoxView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel);

private:
    void catchUp() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* m_box;
    /// The object's text when the box last agreed with it.
    std::string m_shown;
};

} // namespace orvandel
