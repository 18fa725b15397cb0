#pragma once

#include "ui/RequestDialog.h"
#include "ui/frmUserMsg.h"

namespace orvandel {

class Argument;
class Device;
class InstructionTable;
class Prompts;
class Reports;
class Substitution;
struct Variables;

/// The dialogs through which the device or a macro talks to the user, and the instructions that open them.
/// There is one of each, so no flood of instructions can bury the screen.
class DeviceDialogs {
public:
    struct Needs {
        Clock& clock;
        Prompts& prompts;
        Reports& reports;
        Device& device;
        Substitution& substitution;
        Variables& variables;
    };

    DeviceDialogs(QWidget* parent, const Needs& needs);

    /// "REQD", "MREQ" and "UMSG".
    void addInstructions(InstructionTable& table);

private:
    void requestForDevice(Argument argument);
    void requestForMacro(Argument argument);
    void showMessage(Argument argument);
    void prepare(RequestDialog& dialog, const ValueRequest& request, std::string_view place);

    const Needs m_needs;
    RequestDialog m_frmGetVal;
    RequestDialog m_frmMGetVal;
    frmUserMsg m_frmUserMsg;
};

} // namespace orvandel
