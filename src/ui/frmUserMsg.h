#pragma once

#include "ui/TimedDialog.h"

namespace orvandel {

/// Shows the user a message from the device.
class frmUserMsg final : public TimedDialog {
public:
    frmUserMsg(QWidget* parent, Clock& clock);

    using TimedDialog::present;
};

} // namespace orvandel
