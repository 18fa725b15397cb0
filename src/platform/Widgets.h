#pragma once

// Making named widgets and binding them to settings.

#include "platform/Setting.h"

#include <QObject>

#include <string>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;

namespace orvandel {

/// A new widget or action with its objectName: `named<QCheckBox>("chkRaw", "Raw")`.
template <class Object, class... Arguments>
Object* named(const QString& name, Arguments&&... arguments)
{
    auto* object = new Object(std::forward<Arguments>(arguments)...);
    object->setObjectName(name);
    return object;
}

/// The control shows the setting, and the user's changes go into it at once. Each returns the control.
QAction* bound(QAction* action, Setting<bool>& setting);
QAbstractButton* bound(QAbstractButton* button, Setting<bool>& setting);
QLineEdit* bound(QLineEdit* box, Setting<std::string>& setting);
QComboBox* bound(QComboBox* editableList, Setting<std::string>& setting);

} // namespace orvandel
