#include "settings/Link.h"

#include "core/KeywordTable.h"

namespace orvandel {

Link::Link(SerialPort& SerialComm, InputBuffer& rawdatain)
    : m_port(SerialComm)
    , m_buffer(rawdatain)
{
    m_port.received.connect([this] { received.notify(); });
}

void Link::mnuConnect_Click()
{
    if (mnuConnect)
        m_port.close();
    else
        m_port.open({});
    mnuConnect = m_port.isOpen();
}

void Link::sendata(std::string_view strout)
{
    if (mnuConnect)
        m_port.write(concat(strout, chkMicroEcho ? "|Q|" : "", '\r'));
}

void Link::handOver()
{
    m_buffer.receive(m_port.read(1000));
}

void Link::addInstructions(InstructionTable& table)
{
    table.add("SEND", [this](Argument a) { sendata(a.trimmed()); });
    table.addSwitch("ECHO", chkMicroEcho);
}

} // namespace orvandel
