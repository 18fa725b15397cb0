// The instructions and named values of the link.

#include "core/InputBuffer.h"
#include "core/KeywordTable.h"
#include "core/Options.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "settings/Link.h"

namespace orvandel {

namespace {

bool isGiven(std::string_view field)
{
    return !trim(field).empty();
}

void setText(Setting<std::string>& setting, std::string_view field)
{
    if (isGiven(field))
        setting = upper(trim(field));
}

void setNumber(Setting<std::string>& setting, std::string_view field)
{
    if (isGiven(field))
        setting = numberText(leadingNumber(field));
}

void setCheck(Setting<bool>& setting, std::string_view field)
{
    if (isGiven(field))
        setting = leadingNumber(field) != 0;
}

void setSerialPort(PortSettings& settings, InputBuffer& rawdatain, const Fields& fields)
{
    settings.optTCP = false;
    if (const auto port = trim(fields[0]); port.starts_with('/'))
        settings.cboCom = std::string(port);
    else
        setText(settings.cboCom, port);
    setText(settings.cboBaud, fields[1]);
    setNumber(settings.cboBits, fields[2]);
    setText(settings.cboParity, fields[3]);
    setNumber(settings.cboStopBits, fields[4]);
    setText(rawdatain.txtBuffer, fields[5]);
    rawdatain.makeRoom();
    setCheck(settings.chkDTR, fields[6]);
    setCheck(settings.chkRts, fields[7]);
    setCheck(settings.chkRTS_ON, fields[8]);
}

void setGateway(PortSettings& settings, const Fields& fields)
{
    settings.optTCP = true;
    setText(settings.txtIP, fields[1]);
    setText(settings.txtPort, fields[2]);
    if (isGiven(fields[3]))
        settings.txtPassword = upper(fields[3]);
}

/// Whether these fields would have the user's own password sent to another host.
bool divertsPassword(const PortSettings& settings, const Fields& fields)
{
    const bool newHost = isGiven(fields[1]) && !equalsNoCase(trim(fields[1]), trim(*settings.txtIP));
    return newHost && !isGiven(fields[3]) && settings.sendsOwnPassword();
}

/// The number, or else the code of the first character.
double characterCode(std::string_view argument)
{
    if (const auto number = parseNumber(argument))
        return *number;
    if (argument.empty())
        throw Error::invalidArgument();
    return static_cast<unsigned char>(isGiven(argument) ? trim(argument).front() : ' ');
}

} // namespace

void Link::addInstructions(InstructionTable& table)
{
    table.add("CONN", [this](Argument a) { a.isOn() ? connect() : disconnect(); });
    table.add("SRTS", [this](Argument a) { m_port.setRts(a.isOn()); });
    table.add("SDTR", [this](Argument a) { m_port.setDtr(a.isOn()); });
    table.addSwitch("ECHO", settings.chkMicroEcho);

    // Two blanks are the only way to write one.
    table.add("SEND", [this](Argument a) { sendata(a.text() == "  " ? " " : trim(a.text())); });
    table.add("BSND", [this](Argument a) {
        if (const double code = characterCode(a.text()); code > 0 && code < 256)
            sendata(std::string(1, char(int(code))));
    });

    table.add("PORT", [this](Argument a) {
        const Fields fields = a.fields();
        if (!equalsNoCase(trim(fields[0]), "TCP"))
            return setSerialPort(settings, m_buffer, fields);
        if (m_security.mnuReqApp && divertsPassword(settings, fields) &&
            !m_prompts.askPermission(concat("An instruction is changing the TCP host to ", trim(fields[1]),
                                            ".\nYour TCP password will be sent to that host. Allow this?")))
            return;
        setGateway(settings, fields);
    });
}

void Link::addValues(ValueTable& table)
{
    // Inputs read -1 when on and outputs 1; stored macros rely on that.
    table.add("CD", [this] { return m_port.inputLines().carrierDetect ? -1 : 0; });
    table.add("DSR", [this] { return m_port.inputLines().dataSetReady ? -1 : 0; });
    table.add("CTS", [this] { return m_port.inputLines().clearToSend ? -1 : 0; });
    table.add("RTS", [this] { return m_port.rts() ? 1 : 0; });
    table.add("DTR", [this] { return m_port.dtr() ? 1 : 0; });
}

} // namespace orvandel
