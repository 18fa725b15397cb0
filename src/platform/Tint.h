#pragma once

#include <QPalette>
#include <QWidget>

namespace orvandel {

/// Gives a text box or list colours of its own. Both are set, so that it reads on a dark desktop too.
inline void tint(QWidget& box, const QColor& background, const QColor& text = Qt::black)
{
    QPalette colours;
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    box.setPalette(colours);
}

} // namespace orvandel
