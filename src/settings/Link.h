#pragma once

#include "core/Device.h"
#include "core/InputBuffer.h"
#include "platform/SerialPort.h"

namespace orvandel {

class InstructionTable;

/// The connection to the microcontroller.
class Link final : public Device {
public:
    Link(SerialPort& SerialComm, InputBuffer& rawdatain);

    void mnuConnect_Click();
    void sendata(std::string_view strout) override;

    /// Moves a slice of what has been received into the input buffer.
    void handOver();

    void addInstructions(InstructionTable& table);

    Setting<bool> mnuConnect;
    Setting<bool> chkMicroEcho = true;
    /// There is something to hand over.
    Signal<> received;

private:
    SerialPort& m_port;
    InputBuffer& m_buffer;
};

} // namespace orvandel
