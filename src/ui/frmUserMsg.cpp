#include "ui/frmUserMsg.h"

#include "platform/Icons.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace orvandel {

frmUserMsg::frmUserMsg(QWidget* parent, Clock& clock)
    : TimedDialog(parent, clock, "frmUserMsg", "Micro Message")
{
    auto* picture = new QLabel;
    picture->setPixmap(namedIcon("messages").pixmap(48));

    auto* grid = new QGridLayout(this);
    grid->addWidget(picture, 0, 0, Qt::AlignTop);
    grid->addWidget(textBox("lblMsg"), 0, 1);
    grid->addLayout(countdownAndButton("Command1", "OK"), 1, 1);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

} // namespace orvandel
