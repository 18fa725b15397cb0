#pragma once

#include <QTest>

namespace orvandel {

/// Types each character as a key of its own, as a keyboard with that character on a key would.
inline void typeCharacters(QWidget& widget, const QString& text)
{
    for (const QChar c : text) {
        const bool isAscii = c.unicode() < 0x80;
        const auto key = isAscii ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &widget, key, QString(c), Qt::NoModifier);
    }
}

} // namespace orvandel
