#include "platform/ChoiceBox.h"

#include "platform/SerialSettings.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QLineEdit>

namespace orvandel {

namespace {

QStringList toItems(const auto& choices)
{
    QStringList items;
    for (const auto& choice : choices)
        items << toQString(choice);
    return items;
}

} // namespace

ChoiceBox::ChoiceBox(Setting<std::string>& setting, std::span<const std::string_view> choices)
{
    bound(this, setting);
    setChoices(toItems(choices));
    // The devices that are plugged in come last, and must not be scrolled out of sight.
    setMaxVisibleItems(20);
    // The arrow keys go on from the item that is shown, however it came to be.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (const int item = findText(text); item >= 0)
            setCurrentIndex(item);
    });
}

void ChoiceBox::setChoices(const QStringList& choices)
{
    const QString text = currentText();
    const QSignalBlocker quietList(this);
    const QSignalBlocker quietText(lineEdit());
    clear();
    addItems(choices);
    setCurrentIndex(findText(text));
    setEditText(text);
}

PortBox::PortBox(Setting<std::string>& setting, int numberedPorts)
    : ChoiceBox(setting)
    , m_numberedPorts(numberedPorts)
{
}

void PortBox::showPopup()
{
    findPorts();
    ChoiceBox::showPopup();
}

void PortBox::showEvent(QShowEvent* event)
{
    findPorts();
    ChoiceBox::showEvent(event);
}

void PortBox::findPorts()
{
    setChoices(toItems(portChoices(m_numberedPorts)));
}

} // namespace orvandel
