#pragma once

#include <QObject>
#include <QTest>

#include <stdexcept>

namespace orvandel {

/// The widget or action of that objectName below `parent`. A test fails if there is none.
template <class T>
T& child(const QObject& parent, const QString& name)
{
    for (QObject* object : parent.findChildren<QObject*>(name)) {
        if (auto* found = dynamic_cast<T*>(object))
            return *found;
    }
    throw std::logic_error("no such child: " + name.toStdString());
}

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
