#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

class QWidget;
struct _XDisplay;

namespace orvandel {

// What the window manager made of this program's windows, for a test that runs on a screen of its own
// (support/VirtualScreen.h). All in pixels of the screen.

_XDisplay* ownDisplay();

/// The windows as the window manager stacks them, the lowest first.
std::vector<unsigned long> stacking();
bool isStacked(unsigned long window);
bool isAbove(unsigned long upper, unsigned long lower);

/// Whether the keys that the user types go to the window.
bool hasInputFocus(const QWidget& window);
/// A click of the user's at a point of the screen, through the display, so that the window manager sees it.
void clickAt(QPoint place);

/// The window's frame as the window manager drew it.
QRect frameOnTheScreen(const QWidget& window);
/// What the window manager leaves to windows.
QRect workArea();

} // namespace orvandel
