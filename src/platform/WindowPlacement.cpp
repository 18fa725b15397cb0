#include "platform/WindowPlacement.h"

#include "platform/Number.h"
#include "platform/WindowStacking.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cmath>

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
    window.resize(stored);
    window.move(corner);
    keepOnScreen(window, room);
}

void keepOnScreen(QWidget& window, const QRect& room)
{
    // The position of a window is that of its frame, which may be larger than the window by its title bar. At
    // a scale such as 1.5 the screen rounds each side of the frame, and the window, to whole pixels of its
    // own, which may come to one of the window's pixels more than frameGeometry() tells: the frame is
    // reckoned that much larger.
    const double ratio = window.devicePixelRatioF();
    const int rounding = ratio != std::floor(ratio) ? 1 : 0;
    const QSize margins = window.frameGeometry().size() - window.size() + QSize(rounding, rounding);
    window.resize(window.size().boundedTo(room.size() - margins).expandedTo(window.minimumSizeHint()));
    const QRect frame = window.frameGeometry().adjusted(0, 0, rounding, rounding);
    window.move(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
                std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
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

namespace {

void bringToTheFront(QWidget& window)
{
    window.raise();
    // Some window managers refuse a program's request to raise its window, but each puts a window that is
    // shown anew on top.
    QTimer::singleShot(200, &window, [&window] {
        if (window.isVisible() && isCovered(window)) {
            window.hide();
            window.show();
            window.activateWindow();
        }
    });
}

} // namespace

void toggleWindow(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    else if (window.isVisible() && isCovered(window))
        bringToTheFront(window);
    else
        window.setVisible(!window.isVisible());
    if (window.isVisible())
        window.activateWindow();
}

} // namespace orvandel
