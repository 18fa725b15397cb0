#include "platform/OneByteText.h"

#include "platform/Text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QToolTip>

namespace orvandel {

namespace {

/// What the note beside the caret says of a refused character.
QString oneByteRule(const QString& refused)
{
    return QString(
               "\"%1\" cannot be kept here.\nThis text is stored one byte a character, and so holds only\n"
               "Latin-1 characters: Western European letters, digits and signs.")
        .arg(refused);
}

void showRefusal(QWidget& box, const QString& refused)
{
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QToolTip::showText(box.mapToGlobal(caret.bottomLeft()), oneByteRule(refused), &box);
}

} // namespace

OneByteValidator::OneByteValidator(QObject* parent, std::function<void(const QString& refused)> refused)
    : QValidator(parent)
    , m_refused(std::move(refused))
{
}

QValidator::State OneByteValidator::validate(QString& input, int&) const
{
    const QString refused = firstWideCharacter(input);
    if (refused.isEmpty())
        return Acceptable;
    m_refused(refused);
    return Invalid;
}

QLineEdit* holdingOneByteText(QLineEdit* box)
{
    box->setValidator(
        new OneByteValidator(box, [box](const QString& refused) { showRefusal(*box, refused); }));
    return box;
}

void OneByteTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (takes(event->text()))
        QPlainTextEdit::keyPressEvent(event);
}

void OneByteTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (takes(event->commitString()))
        QPlainTextEdit::inputMethodEvent(event);
    else
        event->accept();
}

void OneByteTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText() || takes(source->text()))
        QPlainTextEdit::insertFromMimeData(source);
}

bool OneByteTextEdit::takes(const QString& text)
{
    const QString refused = firstWideCharacter(text);
    if (refused.isEmpty())
        return true;
    showRefusal(*this, refused);
    return false;
}

} // namespace orvandel
