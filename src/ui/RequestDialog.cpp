#include "ui/RequestDialog.h"

#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace orvandel {

RequestDialog::RequestDialog(QWidget* parent, Clock& clock, const Wording& wording)
    : TimedDialog(parent, clock, wording.name, wording.title)
    , m_txtReqVal(named<QLineEdit>("txtReqVal"))
{
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(wording.heading));
    column->addWidget(textBox("lblReqDat"), 1);
    column->addWidget(m_txtReqVal);
    column->addLayout(countdownAndButton("cmdSend", wording.button));
}

void RequestDialog::setRequest(const ValueRequest& request)
{
    m_request = request;
    present(request.reqPrompt, request.reqTimeout);
    m_txtReqVal->setText(toQString(request.reqDefault));
    m_txtReqVal->selectAll();
    m_txtReqVal->setFocus();
}

std::string RequestDialog::answer() const
{
    return toBytes(m_txtReqVal->text());
}

} // namespace orvandel
