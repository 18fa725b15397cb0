#include "gateway/Form1.h"

#include "platform/ChoiceBox.h"
#include "platform/PasswordBox.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkInterface>
#include <QPushButton>

namespace orvandel {

namespace {

constexpr int numberedPorts = 4;

QString localAddress()
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    }
    return QHostAddress(QHostAddress::LocalHost).toString();
}

template <class Widget>
Widget* withTip(Widget* widget, const QString& toolTip)
{
    widget->setToolTip(toolTip);
    return widget;
}

QLineEdit* readOut(const QString& name, const QString& toolTip)
{
    auto* box = withTip(named<QLineEdit>(name), toolTip);
    box->setReadOnly(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, QColor(0xFF, 0xF8, 0xC8));
    colours.setColor(QPalette::Text, Qt::black);
    box->setPalette(colours);
    return box;
}

QHBoxLayout* row(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right = {})
{
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : left)
        layout->addWidget(widget);
    layout->addStretch();
    for (QWidget* widget : right)
        layout->addWidget(widget);
    return layout;
}

} // namespace

Form1::Form1(GatewaySettings& settings, const GatewayStatus& status, GatewayPort& port, GatewayServer& server)
    : m_settings(settings)
    , m_status(status)
{
    setObjectName("Form1");
    setWindowTitle("TavrinWare Serial/TCP Gateway");

    auto* statusLine = named<QLabel>("lblStatus");
    statusLine->setTextFormat(Qt::PlainText);
    // A long report, such as one that names a file, takes more lines rather than widening the window.
    statusLine->setWordWrap(true);
    statusLine->setStyleSheet("background: #CDEFD2; color: black; border-radius: 4px; padding: 5px");
    // A stranger who keeps trying changes the status many times a frame: it is laid out once a frame.
    m_statusUpdate.emplace(statusLine,
                           [this, statusLine] { statusLine->setText(toQString(*m_status.lblStatus)); });
    status.lblStatus.changed.connect(statusLine, [this] { m_statusUpdate->request(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(serialFrame(port), 0, 0, 2, 1);
    layout->addWidget(internetFrame(server), 0, 1);
    layout->addWidget(securityFrame(), 1, 1);
    layout->addWidget(connectionLog(), 2, 0, 1, 2);
    layout->addWidget(statusLine, 3, 0, 1, 2);
    layout->setRowStretch(2, 1);
}

QWidget* Form1::serialFrame(GatewayPort& port)
{
    auto* frame = named<QGroupBox>("frmSerial", "Serial");
    auto* form = new QFormLayout(frame);
    form->addRow("COM Port:", withTip(named<PortBox>("cboCom", m_settings.cboCom, numberedPorts),
                                      "Selects the COM port on which the microcontroller is connect"));
    auto* baud = named<ChoiceBox>("cboBaud", m_settings.cboBaud, baudChoices);
    connect(baud->lineEdit(), &QLineEdit::textEdited, this, [&port] { port.disconnect(); });
    form->addRow("Baud:", baud);
    form->addRow("Parity:", named<ChoiceBox>("cboParity", m_settings.cboParity, parityChoices));
    form->addRow("Bits:", named<ChoiceBox>("cboBits", m_settings.cboBits, bitsChoices));
    form->addRow("Stop Bits:", named<ChoiceBox>("cboStopBits", m_settings.cboStopBits, stopBitsChoices));
    form->addRow(bound(named<QCheckBox>("chkDTR", "DTR Enabled "), m_settings.chkDTR));
    form->addRow(bound(named<QCheckBox>("chkRts", "Use RTS/CTS to control flow"), m_settings.chkRts));
    form->addRow(bound(named<QCheckBox>("chkRTS_ON", "RTS Always on"), m_settings.chkRTS_ON));
    form->addRow(bound(named<QCheckBox>("chkCycle", "Cycle DTR on TCP connect"), m_settings.chkCycle));

    auto* button =
        withTip(named<QPushButton>("cmdConnect"), "Connect/Disconnect serially from the microcontroller.");
    connect(button, &QPushButton::clicked, this, [&port] { port.cmdConnect_Click(); });
    m_status.lblConnect.watch(button, [button](LampColour lamp) {
        button->setText(lamp == LampColour::Green ? "Disconnect" : "Connect");
    });
    form->addRow(row(
        {button},
        {named<Lamp>("lblConnect", "C", "Connection Status. Red=Closed, Yellow = Pending, Green = Connected.",
                     m_status.lblConnect),
         named<Lamp>("lblRX", "RX", "Indicates serial reception of data.", m_status.lblRX.colour),
         named<Lamp>("lblTX", "TX", "Indicates serial transmission.", m_status.lblTX.colour)}));
    return frame;
}

QWidget* Form1::internetFrame(GatewayServer& server)
{
    auto* localIp = readOut("txtLocalIP", "IP of host computer.");
    localIp->setText(localAddress());
    auto* remoteIp = readOut("txtRemIP", "IP number of remotely connected client computer.");
    // Like the status, it changes with each stranger's connection, and laying out its text is what costs.
    m_remoteUpdate.emplace(remoteIp, [this, remoteIp] { remoteIp->setText(toQString(*m_status.txtRemIP)); });
    m_status.txtRemIP.changed.connect(remoteIp, [this] { m_remoteUpdate->request(); });

    auto* listen = named<QPushButton>("cmdListen", "Listen");
    connect(listen, &QPushButton::clicked, this, [&server] { server.TCPListen(); });
    auto* close = named<QPushButton>("cmdClose", "Close");
    connect(close, &QPushButton::clicked, this, [&server] { server.TCPClose(); });

    auto* frame = named<QGroupBox>("FrmTCP", "Internet");
    auto* form = new QFormLayout(frame);
    form->addRow("Local IP:", localIp);
    form->addRow("Port:", withTip(bound(named<QLineEdit>("txtLocalPort"), m_settings.txtLocalPort),
                                  "IP port to listen for a connection."));
    form->addRow("Remote IP:", remoteIp);
    form->addRow(row(
        {listen, close},
        {named<Lamp>("lblTCPConnected", "C",
                     "Indicates state of TCP connection (Red=closed, yellow = Listening, Green = connected).",
                     m_status.lblTCPConnected),
         named<Lamp>("lblTCPRx", "RX", "Indicates reception of TCP data.", m_status.lblTCPRx.colour),
         named<Lamp>("lblTCPTx", "TX", "Indicates transmission of TCP data.", m_status.lblTCPTx.colour)}));
    return frame;
}

QWidget* Form1::securityFrame()
{
    const auto [password, rule] = passwordBox("txtpassword", m_settings.txtpassword);
    password->setToolTip("Option password for TCP connection.");
    // Shown while the password box is empty and the default lets nobody in.
    const auto& fault = m_settings.defaultFault;
    auto* unusable = named<QLabel>(
        "lblDefaultPassword",
        fault ? toQString(fault->reason) + " No client gets in until a password is typed here." : QString());
    unusable->setWordWrap(true);
    unusable->setTextFormat(Qt::PlainText);
    m_settings.txtpassword.watch(
        unusable, [this, unusable](const std::string&) { unusable->setVisible(!m_settings.password()); });
    auto* minutes = withTip(bound(named<QLineEdit>("txtIdleTime"), m_settings.txtIdleTime),
                            "Number of minutes to remain connected to idle client.");
    minutes->setMaximumWidth(fontMetrics().horizontalAdvance('0') * 9);

    auto* frame = named<QGroupBox>("Frame2", "Security");
    auto* form = new QFormLayout(frame);
    form->addRow("Password:", password);
    form->addRow("", rule);
    form->addRow(unusable);
    form->addRow("Disconnect after:", row({minutes, new QLabel("minutes.")}));
    return frame;
}

QWidget* Form1::connectionLog()
{
    auto* list = named<QListWidget>("List1");
    // So that an entry costs the same however many there are.
    list->setUniformItemSizes(true);
    m_logUpdate.emplace(list, [this, list] { showLog(*list); });
    m_status.log.changed.connect(list, [this] { m_logUpdate->request(); });
    return list;
}

/// The log only loses folded entries, changes its last and gains new ones at its end, and all keep the order
/// of their numbers, so one pass over the two lists finds what has gone and what has come.
void Form1::showLog(QListWidget& list)
{
    const auto& entries = m_status.log.entries();
    auto entry = entries.begin();
    for (std::size_t row = 0; row < m_shownLog.size();) {
        if (entry != entries.end() && entry->number == m_shownLog[row]) {
            ++entry;
            ++row;
        } else {
            delete list.takeItem(int(row));
            m_shownLog.erase(m_shownLog.begin() + std::ptrdiff_t(row));
        }
    }
    // The last row shown may have changed while it was the last entry.
    if (const int shown = list.count(); shown > 0) {
        const auto text = toQString(std::prev(entry)->text);
        if (list.item(shown - 1)->text() != text)
            list.item(shown - 1)->setText(text);
    }
    if (entry == entries.end())
        return;
    for (; entry != entries.end(); ++entry) {
        list.addItem(toQString(entry->text));
        m_shownLog.push_back(entry->number);
    }
    list.scrollToBottom();
}

} // namespace orvandel
