#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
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

/// Drags `data` of `format` onto `target` and drops it at `at`.
inline void drop(QWidget& target, QPoint at, const QString& format, const QByteArray& data)
{
    QMimeData mimeData;
    mimeData.setData(format, data);
    QDragEnterEvent enter(at, Qt::CopyAction, &mimeData, Qt::LeftButton, {});
    QDropEvent drop(at, Qt::CopyAction, &mimeData, Qt::LeftButton, {});
    QApplication::sendEvent(&target, &enter);
    QApplication::sendEvent(&target, &drop);
}

} // namespace orvandel
