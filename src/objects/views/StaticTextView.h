#pragma once

#include "objects/kinds/StaticTextObject.h"
#include "objects/views/ObjectView.h"

#include <QPlainTextEdit>

namespace orvandel {

/// A scrolling box of several lines. Its scroll bar shows wherever it fits inside the box.
class StaticTextView final : public ViewOf<StaticTextObject> {
public:
    StaticTextView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel);

private:
    void catchUp() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showText(const std::string& text);

    QPlainTextEdit* m_box;
    /// The object's text when the box last agreed with it.
    std::string m_shown;
    std::uint64_t m_appends = 0;
    bool m_catchingUp = false;
};

} // namespace orvandel
