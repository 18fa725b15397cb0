#pragma once

// A window's state as it is stored: 0 normal, 1 minimised, 2 maximised.

#include <QWidget>

namespace orvandel {

inline int storedStateOf(const QWidget& window)
{
    return window.isMinimized() ? 1 : window.isMaximized() ? 2 : 0;
}

inline Qt::WindowState windowStateOf(double stored)
{
    return stored == 1 ? Qt::WindowMinimized : stored == 2 ? Qt::WindowMaximized : Qt::WindowNoState;
}

} // namespace orvandel
