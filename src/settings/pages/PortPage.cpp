#include "settings/pages/PortPage.h"

#include "core/InputBuffer.h"
#include "platform/ChoiceBox.h"
#include "platform/PasswordBox.h"
#include "settings/Link.h"

#include <QFormLayout>
#include <QLabel>

namespace orvandel {

PortPage::PortPage(Link& link, InputBuffer& rawdatain)
{
    PortSettings& settings = link.settings;
    addGroup("Connection")
        .addRow(row({option("optSer", "Serial", settings.optTCP, false),
                     option("optTCP", "TCP", settings.optTCP, true)},
                    true));
    addSerialFrame(settings, rawdatain);
    addTcpFrame(link);
    column().addWidget(checkBox("chkMicroEcho", "Micro echoes data", settings.chkMicroEcho));
    column().addWidget(note("Changes take effect next Connect."));

    QPushButton* cmdDefault =
        button("cmdDefault", "Set as default", [&settings] { settings.cmdDefault_Click(); });
    QPushButton* cmdTCPDef =
        button("cmdTCPDef", "Set as default", [&settings] { settings.cmdTCPDef_Click(); });
    addButtons({cmdDefault, cmdTCPDef});
    showWhen(cmdDefault, settings.optTCP, false);
    showWhen(cmdTCPDef, settings.optTCP, true);
}

void PortPage::addSerialFrame(PortSettings& settings, InputBuffer& rawdatain)
{
    QFormLayout& form = addGroup("Serial", "frmSerial");
    auto* cboCom = named<PortBox>("cboCom", settings.cboCom, PortSettings::numberedPorts);
    cboCom->setToolTip("Choose a port, or type the path of a device");
    form.addRow("Port:", cboCom);
    form.addRow("Baud Rate:", named<ChoiceBox>("cboBaud", settings.cboBaud, baudChoices));
    form.addRow("Data Bits:", named<ChoiceBox>("cboBits", settings.cboBits, bitsChoices));
    form.addRow("Parity:", named<ChoiceBox>("cboParity", settings.cboParity, parityChoices));
    form.addRow("Stop Bits:", named<ChoiceBox>("cboStopBits", settings.cboStopBits, stopBitsChoices));
    form.addRow("Queue Size:", textBox("txtBuffer", rawdatain.txtBuffer));
    form.addRow(checkBox("chkDTR", "DTR Enabled ", settings.chkDTR));
    form.addRow(checkBox("chkRts", "Use RTS/CTS to control flow", settings.chkRts));
    form.addRow(checkBox("chkRTS_ON", "RTS Always on", settings.chkRTS_ON));
    showWhen(form.parentWidget(), settings.optTCP, false);
}

void PortPage::addTcpFrame(Link& link)
{
    PortSettings& settings = link.settings;
    QFormLayout& form = addGroup("TCP", "frmTCP");
    form.addRow("Host or IP:", textBox("txtIP", settings.txtIP));
    form.addRow("Port:", textBox("txtPort", settings.txtPort));
    const auto [txtPassword, rule] = passwordBox("txtPassword", settings.txtPassword);
    settings.unreadPassword.watch(txtPassword, [txtPassword, &settings](const std::string& unread) {
        const auto unknown = settings.unknownDefault();
        if (!unread.empty()) {
            txtPassword->setPlaceholderText("Saved password not read");
            txtPassword->setToolTip(toQString(unread));
        } else {
            txtPassword->setPlaceholderText(unknown ? "Default password not known" : "Default password");
            txtPassword->setToolTip(toQString(unknown.value_or("")));
        }
    });
    form.addRow("Password:", txtPassword);
    form.addRow("", rule);

    auto* lblStatus = named<QLabel>("lblStatus");
    lblStatus->setToolTip("Displays status messages.");
    lblStatus->setFrameShape(QFrame::StyledPanel);
    lblStatus->setMargin(3);
    link.lblStatus.watch(lblStatus,
                         [lblStatus](const std::string& text) { lblStatus->setText(toQString(text)); });
    form.addRow(lblStatus);
    showWhen(form.parentWidget(), settings.optTCP, true);
}

} // namespace orvandel
