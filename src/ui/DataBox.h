#pragma once

#include "platform/FrameUpdate.h"
#include "platform/Setting.h"

#include <QLineEdit>

#include <string>

namespace orvandel {

/// A box through which the user hands a value to the device. What is typed counts only once the box has
/// been left; until then the box is red.
class DataBox final : public QLineEdit {
public:
    explicit DataBox(Setting<std::string>& value);

private:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    Setting<std::string>& m_value;
    FrameUpdate m_update;
};

} // namespace orvandel
