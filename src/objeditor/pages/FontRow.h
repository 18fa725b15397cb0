#pragma once

#include "platform/Signal.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace orvandel {

class ObjectFont;

/// A sample of an object's font, and the button that chooses another.
class FontRow final : public QWidget {
public:
    FontRow();

    void load(const ObjectFont& font);
    void applyTo(ObjectFont& font) const;

    /// The font dialog has closed, even if it was cancelled.
    Signal<> chosen;

private:
    void cmdFont_Click();
    void showSample();

    QLineEdit* txtFont;
    QLabel* m_description;
    /// In its design size.
    QFont m_font;
};

} // namespace orvandel
