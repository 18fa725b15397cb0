#pragma once

// The two ways in which a value is read from what follows the "=" of its line in a settings file. The program
// writes each text in its own form, which escapes what a line cannot hold as it is, and reads every value by
// the grammar that its earlier copies read it by. A text that nothing writes, such as a default password, is
// read as a person writes it instead.

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

namespace orvandel {

/// How the program writes `text`: "\" before a backslash or a double quote, an escape for each control
/// character, the whole in double quotes where it holds ";", "," or "=" or has a blank at either end, "@"
/// doubled at the start, and "@String(...)" around a text with NUL in it. All else is UTF-8.
QByteArray programForm(const QString& text);

/// How much of `rest`, all that follows the "=" on a line, is the value: a ";" outside double quotes, and not
/// after a backslash, begins a comment.
std::size_t valueLength(std::string_view rest);

/// The text of `value`, by the grammar of the program's form. Blanks at either end and about a comma are
/// dropped outside double quotes, which are themselves dropped; a backslash begins an escape, and an escape
/// that is none drops the character after it; a text that begins with "@" may be marked as one of the
/// program's own. Nothing where it is marked as no value at all. A byte that is not UTF-8 stands for itself.
std::optional<QString> readValue(QByteArrayView value);

/// What a person means by `form`: the text as it stands, but that blanks at either end and about a comma are
/// dropped, unless it is in double quotes. Still as bytes, which should be UTF-8.
QByteArray asWritten(QByteArrayView form);

} // namespace orvandel
