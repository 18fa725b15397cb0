#pragma once

#include "platform/Setting.h"

#include <QComboBox>

#include <span>
#include <string>
#include <string_view>

namespace orvandel {

/// A list bound to a setting, which takes typed text as well as its items.
class ChoiceBox : public QComboBox {
public:
    explicit ChoiceBox(Setting<std::string>& setting, std::span<const std::string_view> choices = {});

protected:
    /// Leaves the text as it is.
    void setChoices(const QStringList& choices);
};

/// The list of serial ports. It looks for devices whenever it is shown or opened, since they come and go.
class PortBox final : public ChoiceBox {
public:
    PortBox(Setting<std::string>& setting, int numberedPorts);

    void showPopup() override;

private:
    void showEvent(QShowEvent* event) override;
    void findPorts();

    int m_numberedPorts;
};

} // namespace orvandel
