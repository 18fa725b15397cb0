#include "platform/WindowPlacement.h"

#include "platform/Number.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orvandel {

void WindowPlacement::restore(QWidget& window) const
{
    const auto pixels = [&](const std::string& name, int fallback) {
        return clampToInt(section.getNumber(prefix + name, fallback) / twipsPerPixel, -32768, 32767);
    };
    const QPoint corner(pixels("Left", defaultTwips.left()), pixels("Top", defaultTwips.top()));
    const QSize stored(pixels("Width" + sizeSuffix, defaultTwips.width()),
                       pixels("Height" + sizeSuffix, defaultTwips.height()));

    const QScreen* screen = QGuiApplication::screenAt(corner);
    const QRect room = (screen ? screen : window.screen())->availableGeometry();
    const QSize size = stored.boundedTo(room.size()).expandedTo(window.minimumSizeHint());
    window.resize(size);
    window.move(std::max(room.left(), std::min(corner.x(), room.right() + 1 - size.width())),
                std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - size.height())));
}

void WindowPlacement::save(const QWidget& window) const
{
    if (window.isMinimized() || window.isMaximized())
        return;
    section.saveNumber(prefix + "Left", window.x() * twipsPerPixel);
    section.saveNumber(prefix + "Top", window.y() * twipsPerPixel);
    section.saveNumber(prefix + "Width" + sizeSuffix, window.width() * twipsPerPixel);
    section.saveNumber(prefix + "Height" + sizeSuffix, window.height() * twipsPerPixel);
}

void toggleWindow(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    else
        window.setVisible(!window.isVisible());
    if (window.isVisible())
        window.activateWindow();
}

} // namespace orvandel
