#include "settings/pages/AxisPage.h"

#include "plot/Spans.h"
#include "settings/Configuration.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvandel {

AxisPage::AxisPage(Configuration& configuration, Spans& spans)
{
    QFormLayout& analog = addGroup("Analog");
    analog.addRow("Analog Min:", textBox("txtmin", spans.txtmin));
    analog.addRow("Analog Max:", textBox("txtmax", spans.txtmax));
    QLineEdit* txtMult = textBox("txtMult", configuration.txtMult);
    txtMult->setToolTip("Value which incoming data is multiplied by");
    analog.addRow("Analog Multiplier:", txtMult);
    analog.addRow("Grid Lines:", textBox("txtALines", configuration.txtALines));
    analog.addRow("A(Y):", textBox("txtYLabel", configuration.txtYLabel));
    analog.addRow(checkBox("chkLogY", "Use Log Axis", spans.chkLogY));

    const auto unit = [&](const QString& name, const QString& caption, double seconds, std::string label) {
        QRadioButton* radio = option(name, caption, configuration.timeUnit, seconds);
        connect(radio, &QRadioButton::clicked, radio,
                [&configuration, label] { configuration.txtXlabel = label; });
        return radio;
    };
    QFormLayout& time = addGroup("Time");
    time.addRow("Time Min:", textBox("txtTimeMin", spans.txtTimeMin));
    time.addRow("Time Max:", textBox("txtTimeMax", spans.txtTimeMax));
    time.addRow("Unit:", row({unit("optSec", "Sec", 1, "Seconds"), unit("optMin", "Min", 60, "Minutes"),
                              unit("optHr", "Hrs", 3600, "Hours")},
                             true));
    time.addRow("Grid Lines:", textBox("txtTLines", configuration.txtTLines));
    time.addRow("T(X):", textBox("txtXlabel", configuration.txtXlabel));
    time.addRow(checkBox("chkRealTime", "Real Time", configuration.chkRealTime));

    // The boxes of the two groups line up.
    time.itemAt(0, QFormLayout::LabelRole)
        ->widget()
        ->setMinimumWidth(analog.labelForField(txtMult)->sizeHint().width());

    QPushButton* cmdOK = button("cmdOK", "Set", [&configuration] { configuration.OK_Click(); });
    addButtons({cmdOK});
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::returnPressed, cmdOK, &QPushButton::click);
}

} // namespace orvandel
