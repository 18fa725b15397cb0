#include "platform/PasswordBox.h"

#include "platform/GatewayProtocol.h"
#include "platform/OneByteText.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QLineEdit>

namespace orvandel {

PasswordBox passwordBox(const QString& name, Setting<std::string>& setting)
{
    auto* box = bound(named<QLineEdit>(name), setting);
    box->setEchoMode(QLineEdit::Password);
    auto* note = named<QLabel>(name + "Rule", toQString(passwordCharacterRule));
    note->setWordWrap(true);
    note->setTextFormat(Qt::PlainText);
    note->hide();
    box->setValidator(new OneByteValidator(box, [note](const QString&) { note->show(); }));
    QObject::connect(box, &QLineEdit::textEdited, note, &QLabel::hide);
    return {box, note};
}

} // namespace orvandel
