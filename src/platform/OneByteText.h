#pragma once

// Boxes whose text goes into a file or onto the link, where a character is one byte. They refuse a character
// that Latin-1 has not where it is typed, pasted or dropped, rather than let it become "?" on the way, and
// say why beside the caret. What the program itself puts in comes from bytes, and so always fits.

#include <QPlainTextEdit>
#include <QValidator>

#include <functional>

class QLineEdit;

namespace orvandel {

/// Refuses a text that holds such a character, and hands that character to `refused`, which tells the user.
class OneByteValidator final : public QValidator {
public:
    OneByteValidator(QObject* parent, std::function<void(const QString& refused)> refused);

    State validate(QString& input, int&) const override;

private:
    std::function<void(const QString&)> m_refused;
};

/// A box of one line that refuses such characters. It must have no validator of its own.
QLineEdit* holdingOneByteText(QLineEdit* box);

/// A box of several lines that refuses such characters.
class OneByteTextEdit : public QPlainTextEdit {
protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    /// True if the text may go in; otherwise shows the note.
    bool takes(const QString& text);
};

} // namespace orvandel
