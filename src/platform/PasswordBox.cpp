#include "platform/PasswordBox.h"

#include "platform/GatewayProtocol.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace orvandel {

namespace {

class OneByteCharacters final : public QValidator {
public:
    OneByteCharacters(QObject* parent, std::function<void()> refused)
        : QValidator(parent)
        , m_refused(std::move(refused))
    {
    }

    State validate(QString& input, int&) const override
    {
        if (toExactBytes(input))
            return Acceptable;
        m_refused();
        return Invalid;
    }

private:
    std::function<void()> m_refused;
};

} // namespace

PasswordBox passwordBox(const QString& name, Setting<std::string>& setting)
{
    auto* box = bound(named<QLineEdit>(name), setting);
    box->setEchoMode(QLineEdit::Password);
    auto* note = named<QLabel>(name + "Rule", toQString(passwordCharacterRule));
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    note->hide();
    box->setValidator(new OneByteCharacters(box, [note] { note->show(); }));
    QObject::connect(box, &QLineEdit::textEdited, note, &QLabel::hide);
    return {box, note};
}

} // namespace orvandel
