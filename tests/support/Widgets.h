#pragma once

#include <QObject>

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

} // namespace orvandel
