#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>

#include <vector>

class QWidget;

namespace orvandel {

/// The window that the window manager framed `window` in, right below the root, or the window itself.
unsigned long frameOf(unsigned long window);
/// The windows right below the root, the window managers' frames among them, as they are stacked, the lowest
/// first. Not what a window manager publishes: some publish their order only when a window comes or goes.
std::vector<unsigned long> stackedFrames();

/// Whether another of the program's windows stands in front of part of `window`.
bool isCovered(const QWidget& window);

/// Puts every dialog that the program shows in front of the user, under any window manager:
/// - A dialog of the main window, such as the device's requests and messages, the player or a box asked from
///   the main window, belongs to the whole program on the screen, as the tool windows do, and so comes up
///   over them too. One of a tool window or of a box stays in front of that.
/// - It can be minimised with the main window under each window manager.
/// - While a dialog holds the program for itself, no other window of the program covers it for more than a
///   moment, whatever the user clicks.
class DialogsInFront final : public QObject {
public:
    DialogsInFront();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

/// Lets ToolWindowsAfloat hear when another window comes to cover `window`.
void tellWhenCovered(const QWidget& window);

/// Keeps the tool windows floating over the main window where the window manager raises the main window over
/// them, as some do whenever the user clicks it or one of its dialogs opens: they are put back over it, and
/// the dialogs in front of them again. Windows of other programs stay where the user put them.
class ToolWindowsAfloat final : public QAbstractNativeEventFilter {
public:
    ToolWindowsAfloat();
    ~ToolWindowsAfloat() override;
    ToolWindowsAfloat(const ToolWindowsAfloat&) = delete;
    ToolWindowsAfloat& operator=(const ToolWindowsAfloat&) = delete;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    /// Runs once for the events that come together.
    QTimer m_check;
};

} // namespace orvandel
