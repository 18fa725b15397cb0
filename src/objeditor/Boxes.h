#pragma once

// The editor's text boxes, and the moments at which they act. The boxes take only characters that a byte
// can hold, since their texts go into files and onto the link.

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orvandel {

/// Shows `filter` the events of `widget`. Those for which it returns true go no further.
void filterEvents(QWidget* widget, std::function<bool(QEvent&)> filter);
/// Calls `act` when the focus moves on from `box`. Going to another window counts only if the text has
/// changed, so that code can be tried on the panel straight after typing it.
void onLeaving(QWidget* box, std::function<void()> act);
void onEnter(QWidget* box, std::function<void()> act);

/// A box of one line that selects its text when it gets the focus.
QLineEdit* makeValueBox(const QString& name);
/// The same, as wide as a short number.
QLineEdit* makeNumberBox(const QString& name);
QPlainTextEdit* makeCodeBox(const QString& name);
/// A read-only box in the window's colour.
QPlainTextEdit* makeDescriptionBox(const QString& name);
QPushButton* makeCommand(const QString& name, const QString& caption, std::function<void()> act);
/// A line of advice, set off from the prompts.
QLabel* makeAdvice(const QString& text);

/// What the prompts of the object page are given, so that the boxes of its parts line up.
int promptWidth(const QWidget& page);

std::string textOf(const QLineEdit* box);
/// Shows the start of a text that is too long for the box.
void showText(QLineEdit* box, std::string_view text);
/// In stored code "(ER)" stands for a line break.
std::string codeOf(const QPlainTextEdit* box);
void showCode(QPlainTextEdit* box, std::string_view code);

} // namespace orvandel
