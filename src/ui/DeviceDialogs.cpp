#include "ui/DeviceDialogs.h"

#include "core/Device.h"
#include "core/KeywordTable.h"
#include "core/Reports.h"
#include "core/Variables.h"
#include "macro/Substitution.h"
#include "platform/Number.h"
#include "platform/Prompts.h"

namespace orvandel {

DeviceDialogs::DeviceDialogs(QWidget* parent, const Needs& needs)
    : m_needs(needs)
    , m_frmGetVal(parent, needs.clock,
                  {"frmGetVal", "Micro Value Request", "The Micro Requests Data for the following:", "Send"})
    , m_frmMGetVal(parent, needs.clock,
                   {"frmMGetVal", "Macro Value Request", "The macro requests data for the following:", "OK"})
    , m_frmUserMsg(parent, needs.clock)
{
    QObject::connect(&m_frmGetVal, &QDialog::accepted, &m_frmGetVal, [this] {
        m_needs.reports.trap("frmGetVal cmdSendClick  ",
                             [this] { m_needs.device.sendata(m_frmGetVal.answer()); });
    });
}

void DeviceDialogs::addInstructions(InstructionTable& table)
{
    table.add("REQD", [this](Argument a) { requestForDevice(a); });
    table.add("MREQ", [this](Argument a) { requestForMacro(a); });
    table.add("UMSG", [this](Argument a) { showMessage(a); });
}

void DeviceDialogs::requestForDevice(Argument argument)
{
    const Fields fields = argument.fields();
    const ValueRequest request{signPositionText(fields.number(0)), fields.number(1),
                               std::string(fields.rest(2))};
    // A device that repeats its question until it is answered must not wipe what the user is typing.
    if (m_frmGetVal.isVisible() && request == m_frmGetVal.request())
        return;
    prepare(m_frmGetVal, request, "frmGetVal Form Load  ");
    m_frmGetVal.show();
}

void DeviceDialogs::requestForMacro(Argument argument)
{
    const std::string text = m_needs.substitution.substituted(argument.text());
    const Fields fields = ParseData(text);
    prepare(m_frmMGetVal, {std::string(fields[0]), fields.number(1), std::string(fields[2])},
            "frmMgetVal load  ");

    // The lines that follow must see the answer, so this returns only when the dialog has closed.
    if (m_frmMGetVal.exec() != QDialog::Accepted)
        return;
    m_needs.reports.trap("frmMgetVal cmdSend  ", [&] {
        auto& macVars = m_needs.variables.macVars;
        macVars[toIndex(toNumber(fields[3]), macVars.size())] = m_frmMGetVal.answer();
    });
}

void DeviceDialogs::prepare(RequestDialog& dialog, const ValueRequest& request, std::string_view place)
{
    m_needs.prompts.beep();
    if (request.reqTimeout < 0)
        m_needs.reports.ErrTrap(place, Error::invalidArgument().what());
    dialog.setRequest(request);
}

void DeviceDialogs::showMessage(Argument argument)
{
    const Fields fields = argument.fields();
    m_needs.prompts.beep();
    m_frmUserMsg.present(fields.size() > 1 ? fields.rest(1) : argument.text(), fields.number(0));
    m_frmUserMsg.show();
}

} // namespace orvandel
