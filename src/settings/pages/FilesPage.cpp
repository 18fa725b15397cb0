#include "settings/pages/FilesPage.h"

#include "core/Options.h"

#include <QFormLayout>
#include <QLabel>

namespace orvandel {

FilesPage::FilesPage(FileOptions& options)
{
    QFormLayout& logs = addGroup("Logs");
    logs.setRowWrapPolicy(QFormLayout::WrapAllRows);
    logs.addRow("File name for data saves", textBox("txtDatFileName", options.txtDatFileName));
    logs.addRow("File name for Message saves", textBox("txtMsgFileName", options.txtMsgFileName));

    QFormLayout& plots = addGroup("Plots and Snapshots");
    plots.addRow(new QLabel("File name for auto save of plots"));
    plots.addRow(row({textBox("txtAuotSaveTitle", options.txtAuotSaveTitle), new QLabel("_Date_Time.plt")}));
    plots.addRow(new QLabel("File name for snapshots plots"));
    plots.addRow(row({textBox("txtAutoSnap", options.txtAutoSnap), new QLabel("_Date_Time.jpg")}));
    plots.addRow(checkBox("chkAppendDT", "Append Date and Time to file names", options.chkAppendDT));
    QCheckBox* chkForm = checkBox("chkForm", "Use entire form for snapshots/Print", options.mnuForm);
    chkForm->setToolTip("Use entire form for snapshots and printing. Form must be visible on desktop.");
    plots.addRow(chkForm);
    plots.addRow("JPEG Qulaitiy: (1-100)", textBox("txtJPEGQ", options.txtJPEGQ));

    column().addStretch();
}

} // namespace orvandel
