#pragma once

#include <QObject>

class QWidget;

namespace orvandel {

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

} // namespace orvandel
