#include "settings/pages/DataPage.h"

#include "core/Options.h"
#include "settings/Configuration.h"

#include <QFormLayout>

namespace orvandel {

DataPage::DataPage(Configuration& configuration, PlotOptions& plotOptions)
{
    Setting<DataFormat>& format = configuration.dataFormat;
    QFormLayout& formats = addGroup("Data Format");
    formats.addRow(option("optACSII", "Use Default Data (comma separated ASCII)", format, DataFormat::Ascii));
    formats.addRow(option("optBinary", "Use Binary Data", format, DataFormat::Binary));
    formats.addRow(option("optParse", "Use Special Parse Delimter", format, DataFormat::SpecialDelimiter));

    QFormLayout& binary = addGroup("Binary Data", "frmBinary");
    binary.addRow("Number of Bytes per data set:", textBox("txtBinNum", configuration.txtBinNum));
    binary.addRow(checkBox("chkUseChecksum", "Use Checksum Byte", configuration.chkUseChecksum));
    showWhen(binary.parentWidget(), format, DataFormat::Binary);

    QFormLayout& parse = addGroup("Special Delimter", "frmParse");
    parse.addRow("Delimiter Character(s):", textBox("txtParseChar", configuration.txtParseChar));
    showWhen(parse.parentWidget(), format, DataFormat::SpecialDelimiter);

    QFormLayout& points = addGroup("Data Points");
    points.addRow("Max Data Points:", textBox("txtMaxDataPoints", plotOptions.txtMaxDataPoints));
    points.addRow(note("Data points change will reset plot."));
    points.addRow(checkBox("chkFlush", "Flush old Data", plotOptions.mnuCircBuffer));

    addButtons(
        {button("cmdSetData", "Set for current", [&configuration] { configuration.cmdSetData_Click(); }),
         button("cmdDataSet", "Set as Default", [&configuration] { configuration.cmdDataSet_Click(); })});
}

} // namespace orvandel
