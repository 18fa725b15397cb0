#include "ui/frmValues.h"

#include "core/Device.h"
#include "core/KeywordTable.h"
#include "core/Options.h"
#include "core/Ranges.h"
#include "core/Statistics.h"
#include "core/Variables.h"
#include "objects/Background.h"
#include "platform/Number.h"
#include "platform/Widgets.h"
#include "plot/Plot.h"
#include "plot/PointerReadout.h"
#include "ui/DataBox.h"
#include "ui/Readout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace orvandel {

namespace {

/// A page of rows with a caption and two readouts each, under two column headings.
class ReadoutPage final : public QWidget {
public:
    ReadoutPage(const QString& firstHeading, const QString& secondHeading)
        : m_grid(new QGridLayout)
    {
        auto* column = new QVBoxLayout(this);
        column->addLayout(m_grid);
        column->addStretch();
        m_grid->addWidget(new QLabel(firstHeading), 0, 1, Qt::AlignRight);
        m_grid->addWidget(new QLabel(secondHeading), 0, 2, Qt::AlignRight);
    }

    void addRow(const QString& caption, std::initializer_list<Readout*> boxes)
    {
        const int row = m_grid->rowCount();
        m_grid->addWidget(new QLabel(caption), row, 0);
        for (int column = 1; Readout * box : boxes) {
            box->setAlignment(Qt::AlignRight);
            box->setMinimumWidth(box->sizeHint().width());
            m_grid->addWidget(box, row, column++);
        }
    }

    void addControl(QWidget* control) { layout()->addWidget(control); }

private:
    QGridLayout* m_grid;
};

std::string timeText(const Moment& moment, const Ranges& ranges)
{
    return ranges.mnuRealTime ? formatDate(moment.time, timeMask) + hundredthsText(moment.plotSeconds)
                              : formatNumber(divide(moment.plotSeconds, ranges.timeDivisor), "0.00");
}

/// Named values give a coordinate with all its digits. Seven are more than a pixel is worth, and fit the box.
Readout* coordinateBox(const QString& name, const Setting<std::string>& text)
{
    return named<Readout>(name, text.changed, [&text] {
        return text->size() > 9 && isNumeric(*text) ? singleText(toNumber(*text)) : *text;
    });
}

/// "n,text" is for box n; a text without a comma is for box 0.
void assignBox(std::array<Setting<std::string>, 10>& boxes, Argument argument)
{
    if (contains(argument.text(), ','))
        boxes[toIndex(argument.number(), boxes.size())] = std::string(after(argument.text(), ','));
    else
        boxes[0] = std::string(argument.text());
}

} // namespace

frmValues::frmValues(QWidget* parent, const Needs& needs)
    : ToolWindow(parent, "frmValues", "Values",
                 {needs.store.section("Values"), "options", {840, 1545, 2640, 5565}})
    , m_needs(needs)
{
    for (std::size_t i = 0; i < needs.dataBoxes.lblData.size(); ++i) {
        needs.dataBoxes.getDValues[i] = "0";
        needs.dataBoxes.lblData[i] = "DATAVAL " + std::to_string(i);
    }

    auto* tabs = new QTabWidget;
    tabs->addTab(makeStatisticsPage(), "Ch 0");
    tabs->addTab(makeDataPage(), "Data");
    tabs->addTab(makePointerPage(), "Pntr");
    (new QVBoxLayout(this))->addWidget(tabs);
}

void frmValues::addInstructions(InstructionTable& table)
{
    DataBoxes& boxes = m_needs.dataBoxes;
    table.add("SETD", [&](Argument a) { assignBox(boxes.getDValues, a); });
    table.add("LBLD", [&](Argument a) { assignBox(boxes.lblData, a); });
    table.add("GETD", [&](Argument a) {
        m_needs.device.sendata(*boxes.getDValues[toIndex(a.number(), boxes.getDValues.size())]);
    });
}

QWidget* frmValues::makeStatisticsPage() const
{
    Statistics& statistics = m_needs.statistics;
    const Ranges& ranges = m_needs.ranges;
    const PointerReadout& pointer = m_needs.plot.pointer();

    const auto readout = [&](const char* name, std::function<std::string()> text) {
        auto* box = named<Readout>(name, statistics.firstFieldChanged, std::move(text));
        for (const auto* changed :
             {&ranges.analogMask.changed, &ranges.timeDivisor.changed, &ranges.mnuRealTime.changed})
            box->alsoFollow(*changed);
        return box;
    };
    const auto valueOf = [&](const char* name, const std::optional<Reading>& reading) {
        return readout(name,
                       [&] { return reading ? formatNumber(reading->number, *ranges.analogMask) : ""; });
    };
    const auto timeOf = [&](const char* name, const std::optional<Reading>& reading) {
        return readout(name, [&] { return reading ? timeText(reading->moment, ranges) : ""; });
    };
    const auto lastTime = [&last = statistics.lastValue, &plot = m_needs.plot] {
        return last ? plot.CRealT(last->moment.plotSeconds) : "";
    };
    const auto average = [&] {
        return statistics.valCount > 0
                   ? formatNumber(divide(statistics.valSum, statistics.valCount), *ranges.analogMask)
                   : "";
    };

    auto* page = new ReadoutPage("Value", "Time");
    page->addRow("Last Analog Data",
                 {valueOf("txtDataVal", statistics.lastValue), readout("txtDataTime", lastTime)});
    page->addRow("Plot Pointer", {named<Readout>("txtPlotVal", pointer.txtPlotVal),
                                  named<Readout>("txtPlotTime", pointer.txtPlotTime)});
    page->addRow("Maximum",
                 {valueOf("txtMaxVal", statistics.valMax), timeOf("txtMaxTime", statistics.valMax)});
    page->addRow("Minimum",
                 {valueOf("txtMinVal", statistics.valMin), timeOf("txtMinTime", statistics.valMin)});
    page->addRow("Average", {readout("txtAverage", average)});

    auto* chkRstMMClear = named<QCheckBox>("chkRstMMClear", "Clear min/max on reset");
    chkRstMMClear->setToolTip("Enables clear of min/max on a reset");
    page->addControl(bound(chkRstMMClear, m_needs.plotOptions.chkRstMMClear));
    auto* cmdClearMM = named<QPushButton>("cmdClearMM", "Clear Min/Max/Ave");
    cmdClearMM->setToolTip("Clears the Min and Max values and times");
    connect(cmdClearMM, &QPushButton::clicked, page, [&statistics] { statistics.cmdClearMM_Click(); });
    page->addControl(cmdClearMM);
    return page;
}

QWidget* frmValues::makeDataPage() const
{
    auto* page = new QWidget;
    // It has no size and no action: it is only where the focus goes when Enter leaves a box.
    auto* Command1 = named<QPushButton>("Command1", "Command1", page);
    Command1->setFixedSize(0, 0);
    Command1->setFocusPolicy(Qt::NoFocus);

    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(3);
    DataBoxes& boxes = m_needs.dataBoxes;
    for (std::size_t i = 0; i < boxes.getDValues.size(); ++i) {
        auto* label = named<QLineEdit>(QString("lblData%1").arg(i));
        label->setFocusPolicy(Qt::ClickFocus);
        auto* box = named<DataBox>(QString("txtGetD%1").arg(i), boxes.getDValues[i]);
        connect(box, &QLineEdit::returnPressed, Command1, [Command1] { Command1->setFocus(); });
        grid->addWidget(bound(label, boxes.lblData[i]), int(i), 0);
        grid->addWidget(box, int(i), 1);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

QWidget* frmValues::makePointerPage() const
{
    auto* page = new ReadoutPage("X", "Y");
    const auto addFrame = [page](const char* caption, const QString& name, const auto& x, const auto& y) {
        page->addRow(caption, {coordinateBox(name.arg('X'), x), coordinateBox(name.arg('Y'), y)});
    };
    const PointerReadout& pointer = m_needs.plot.pointer();
    addFrame("Relative", "txt%1R", pointer.txtXR, pointer.txtYR);
    addFrame("Absolute (a)", "txt%1A", pointer.txtXA, pointer.txtYA);
    addFrame("Offset (f) ", "txt%1O", pointer.txtXO, pointer.txtYO);
    addFrame("Percent (p)", "txt%1P", pointer.txtXP, pointer.txtYP);
    addFrame("Object Background", "txtBack%1", m_needs.oBack.txtBackX, m_needs.oBack.txtBackY);
    page->addControl(bound(named<QCheckBox>("chkBakcGrid", "Show Grid"), m_needs.oBack.chkBakcGrid));
    return page;
}

} // namespace orvandel
