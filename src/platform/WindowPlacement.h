#pragma once

#include "platform/SettingsStore.h"

#include <QRect>

class QWidget;

namespace orvandel {

/// Stored positions and sizes are in twips.
inline constexpr int twipsPerPixel = 15;

/// Where a window's position and size are kept: the names `prefix` + "Left", "Top", "Width" and "Height",
/// the last two followed by `sizeSuffix`.
struct WindowPlacement {
    SettingsStore::Section section;
    std::string prefix;
    QRect defaultTwips;
    std::string sizeSuffix;

    /// Never makes the window smaller than its contents, or puts it off the screen.
    void restore(QWidget& window) const;
    /// A minimised or maximised window keeps what was stored before.
    void save(const QWidget& window) const;
};

/// Fits the window, frame and all, into `room`, as far as its contents let it.
void keepOnScreen(QWidget& window, const QRect& room);

/// Restores a minimised window, brings one that another of the program's windows covers to the front, hides
/// one in full view and shows a hidden one.
void toggleWindow(QWidget& window);

} // namespace orvandel
