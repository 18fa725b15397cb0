#pragma once

#include <QIcon>

namespace orvandel {

/// One of the icons that assets/icons.qrc lists, by its bare name: "save". It is sharp at any size and
/// scaling, and what its file draws in "currentColor" takes the palette's text colour.
QIcon namedIcon(const QString& name);

QIcon programIcon();

} // namespace orvandel
