#pragma once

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

/// The window's frame as the window manager drew it.
QRect frameOnTheScreen(const QWidget& window);
/// What the window manager leaves to windows.
QRect workArea();

} // namespace orvandel
