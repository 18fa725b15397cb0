#include "ui/frmLog.h"

#include "core/InputBuffer.h"
#include "core/KeywordTable.h"
#include "core/Options.h"
#include "core/Reports.h"
#include "core/Variables.h"
#include "objects/ObjectTable.h"
#include "platform/ImmediateLine.h"
#include "platform/Tint.h"
#include "platform/Widgets.h"
#include "settings/Link.h"
#include "ui/LineListView.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace orvandel {

namespace {

struct LogFilter {
    const char* name;
    const char* caption;
    const char* toolTip;
    Setting<bool> LogOptions::*setting;
};

constexpr LogFilter filters[] = {
    {"chkAnalog", "Anlg", "Lists analog data lines", &LogOptions::chkAnalog},
    {"chkDigital", "Dig", "Lists digital lines", &LogOptions::chkDigital},
    {"ChkControl", "Cntl", "Lists instructions and the results of calculations", &LogOptions::ChkControl},
    {"chkDraw", "Draw", "Lists drawing lines", &LogOptions::chkDraw},
    {"chkComments", "Cmnts", "Lists comments", &LogOptions::chkComments},
    {"chkPOBJ", "POBJ", "Lists object instructions", &LogOptions::chkPOBJ},
    {"chkRaw", "Raw", "Lists all the input that waits", &LogOptions::chkRaw},
};

void listVariables(const Variables& variables, LineList& list)
{
    for (std::size_t i = 0; i < variables.macVarNames.size(); ++i) {
        const Value& value = variables.macVars[i];
        const auto entry = concat("%m", std::to_string(i), " = ", value.isEmpty() ? "NULL" : value.text());
        if (i < variables.macVarCount)
            list.add(concat(entry, "  ( ", variables.macVarNames[i], " )"));
        else if (!value.isEmpty())
            list.add(entry);
    }
}

} // namespace

frmLog::frmLog(QWidget* parent, const Needs& needs)
    : ToolWindow(parent, "frmLog", "Logs (Debug/Immediate)",
                 {needs.store.section(), "Log", {840, 1545, 7965, 3075}})
    , m_needs(needs)
    , m_lstLog(named<LineListView>("lstLog", needs.reports.lstLog))
    , m_txtImmediate(named<ImmediateLine>("txtImmediate"))
{
    m_lstLog->setMinimumHeight(fontMetrics().lineSpacing() * 8);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_lstLog, 1);
    column->addWidget(makeControls());

    m_txtImmediate->entered.connect([this](const std::string& line) {
        m_needs.reports.trap("frmlog txt immediate  ", [&] { run(line); });
    });
    m_lstLog->lineDoubleClicked.connect([this](const std::string& line) {
        m_txtImmediate->setText(toQString(line));
        m_txtImmediate->selectAll();
        m_txtImmediate->setFocus();
    });
    needs.options.chkScroll.watch(this, [this](bool on) { m_lstLog->setFollowing(on); });
    needs.options.optmicro.watch(this, [this](bool on) { showMode(on); });
    needs.options.optmicro.changed.connect(this, [this] {
        if (m_needs.options.optmicro)
            m_needs.options.chkRaw = false;
        else
            m_needs.rawdatain.clear();
    });
    m_txtImmediate->setFocus();
}

QGroupBox* frmLog::makeControls()
{
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel("Immediate (CLI):"));
    line->addWidget(m_txtImmediate, 1);

    auto* fraLogs = named<QGroupBox>("fraLogs", "Log Control");
    auto* column = new QVBoxLayout(fraLogs);
    column->addLayout(line);
    column->addLayout(makeFilters());
    column->addLayout(makeModesAndButtons());
    return fraLogs;
}

QLayout* frmLog::makeFilters()
{
    auto* row = new QHBoxLayout;
    for (const LogFilter& filter : filters) {
        auto* box = named<QCheckBox>(filter.name, filter.caption);
        box->setToolTip(filter.toolTip);
        row->addWidget(bound(box, m_needs.options.*filter.setting));
    }
    auto* chkScroll = named<QCheckBox>("chkScroll", "Scroll");
    chkScroll->setToolTip("Keeps the newest entry in view");
    QFont bold = chkScroll->font();
    bold.setBold(true);
    chkScroll->setFont(bold);
    row->addStretch();
    row->addWidget(bound(chkScroll, m_needs.options.chkScroll));
    return row;
}

QLayout* frmLog::makeModesAndButtons()
{
    auto* optPlot = named<QRadioButton>("optPlot", "Plot Mode");
    auto* optmicro = named<QRadioButton>("optmicro", "Terminal Mode");
    bound(optmicro, m_needs.options.optmicro);
    m_needs.options.optmicro.watch(optPlot, [optPlot](bool isTerminal) { optPlot->setChecked(!isTerminal); });

    auto* cmdVarDump = named<QPushButton>("cmdVarDump", "Dump Var/Markers");
    connect(cmdVarDump, &QPushButton::clicked, this, [this] { cmdVarDump_Click(); });
    auto* cmdClearMsgs = named<QPushButton>("cmdClearMsgs", "Clear Log");
    cmdClearMsgs->setToolTip("Clears messages in listbox");
    connect(cmdClearMsgs, &QPushButton::clicked, this, [this] { m_needs.reports.lstLog.clear(); });

    auto* row = new QHBoxLayout;
    row->addWidget(optPlot);
    row->addWidget(optmicro);
    row->addStretch();
    row->addWidget(cmdVarDump);
    row->addWidget(cmdClearMsgs);
    return row;
}

void frmLog::addInstructions(InstructionTable& table)
{
    table.add("DBUG", [this](Argument a) { m_needs.reports.lstLog.add(std::string(a.text())); });
    table.add("DUMP", [this](Argument) { cmdVarDump_Click(); });
}

void frmLog::cmdVarDump_Click()
{
    LineList& list = m_needs.reports.lstLog;
    list.add("----- Variable/Marker Dump ----");
    listVariables(m_needs.variables, list);
    list.add("------------ Objects -----------");
    for (const auto& object : m_needs.objTable.objects())
        list.add(concat(object->pType(), '.', object->Name(), " = ", object->Value));
    list.add("-------------------------------");
}

void frmLog::run(const std::string& line)
{
    if (m_needs.options.optmicro)
        m_needs.link.sendRaw(line);
    else
        m_needs.rawdatain.QueueFront(line);
}

void frmLog::showMode(bool isTerminal)
{
    for (QWidget* box : std::initializer_list<QWidget*>{m_lstLog, m_txtImmediate}) {
        if (isTerminal)
            tint(*box, Qt::yellow);
        else
            box->setPalette({});
    }
}

void frmLog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_txtImmediate->setFocus();
    ToolWindow::changeEvent(event);
}

} // namespace orvandel
