#pragma once

#include "ui/DeviceDialogs.h"
#include "ui/frmLog.h"
#include "ui/frmMsgs.h"
#include "ui/frmValues.h"

namespace orvandel {

struct MainWindowNeeds;

/// The windows that float over the main one and belong to no other folder.
class SmallWindows {
public:
    SmallWindows(QWidget* parent, const MainWindowNeeds& needs);

    void addInstructions(InstructionTable& table);

    frmLog log;
    frmMsgs messages;
    frmValues values;
    DeviceDialogs dialogs;
};

} // namespace orvandel
