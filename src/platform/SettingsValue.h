#pragma once

// The two forms in which a value stands after the "=" of its line in a settings file. The program writes each
// text in its own form, which escapes what a line cannot hold as it is, and which every earlier copy of the
// program wrote too. A person writes the text itself, and quotes it to keep blanks that would be dropped.

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvandel {

/// How the program writes `text`: "\" before a backslash or a double quote, an escape for each control
/// character, the whole in double quotes where it holds ";", "," or "=" or has a blank at either end, "@"
/// doubled at the start, and "@String(...)" around a text with NUL in it. All else is UTF-8.
QByteArray programForm(const QString& text);

/// The text whose programForm() is exactly `form`, or nothing where the program would never have written
/// `form`: then a person did.
std::optional<QString> fromProgramForm(QByteArrayView form);

/// What a person means by `form`: the text as it stands, but that blanks at either end and about a comma are
/// dropped, unless it is in double quotes. Still as bytes, which should be UTF-8.
QByteArray asWritten(QByteArrayView form);

} // namespace orvandel
