#include "settings/pages/ColoursPage.h"

#include "settings/Configuration.h"
#include "settings/pages/Swatches.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

namespace orvandel {

namespace {

constexpr int widestLine = 10;
constexpr int paletteColumns = 8;

QComboBox* widthList(const QString& name, Setting<int>& width)
{
    auto* list = named<QComboBox>(name);
    for (int choice = 1; choice <= widestLine; ++choice)
        list->addItem(QString::number(choice));
    // An instruction can set a width that is not on the list.
    width.watch(list, [list](int now) {
        list->setPlaceholderText(QString::number(now));
        list->setCurrentIndex(list->findText(QString::number(now)));
    });
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [&width](int item) {
        if (item >= 0)
            width = item + 1;
    });
    return list;
}

QLayout* paletteGrid()
{
    auto* grid = new QGridLayout;
    for (int index = 0; index < int(paletteColours.size()); ++index)
        grid->addWidget(named<PaletteSwatch>(QString("picColor%1").arg(index), std::size_t(index)),
                        index / paletteColumns, index % paletteColumns);
    return grid;
}

} // namespace

ColoursPage::ColoursPage(Configuration& c)
{
    QFormLayout& plot = addGroup("Plot");
    const auto addLine = [&](const QString& label, const QString& name, Setting<Colour>& colour,
                             const QString& widthName, Setting<int>& width) {
        plot.addRow(
            label,
            row({named<ColourSwatch>(name, colour), new QLabel("Width"), widthList(widthName, width)}, true));
    };
    addLine("Analog:", "PicColorAnalog", c.PicColorAnalog, "cboAWidth", c.cboAWidth);
    addLine("Digital:", "PicColorDigital", c.PicColorDigital, "cboDWidth", c.cboDWidth);
    addLine("Major Grid:", "picColorGrid", c.picColorGrid, "cboGridWidth", c.cboGridWidth);
    plot.addRow("Minor Grid:", named<ColourSwatch>("picColormGrid", c.picColormGrid));
    plot.addRow("Scale:", named<ColourSwatch>("picColorText", c.picColorText));
    plot.addRow("Back:", named<ColourSwatch>("PicColorBack", c.PicColorBack));

    QFormLayout& palette = addGroup("Palette");
    palette.addRow(paletteGrid());
    palette.addRow(note("Drag the color to the selection you wish to change."));

    addButtons({button("cmdColorSet", "Set", [&c] { c.cmdColorSet_Click(); })});
}

} // namespace orvandel
