#include "macroedit/SectionPage.h"

#include "macroedit/CodeBox.h"
#include "macroedit/MacroEditor.h"
#include "platform/OneByteText.h"
#include "platform/Widgets.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvandel {

namespace {

/// A page lacks a control that has no name.
struct PageControl {
    const char* name = nullptr;
    const char* toolTip = "";
};

struct PageDescription {
    const char* listEntry;
    const char* caption;
    PageControl box;
    PageControl testButton = {};
    PageControl updateButton = {};
    const char* updateCaption = "Update from current";
};

constexpr PerSection<PageDescription> pages{{{
    {"Initialize",
     "INIT:",
     {"txtInit"},
     {"cmdTestInit", "Runs code in this sections"},
     {"cmdInitGet", "Update only this area from current configuration"}},
    {"Objects",
     "OBJECTS:",
     {"txtObjects"},
     {"cmdObjRun"},
     {"cmdPOBJGet", "Updates objects code from plot.  All manual addiitions may be lost"},
     "Update from current settings"},
    {"Menu Buttons", "Menu Buttons:", {"txtButtons"}, {"cmdTestButton"}, {"cmdbuttonUpdate"}},
    {"Constant Drawings",
     "DCONST:",
     {"txtConstDraw", "Add and test constant drawings here."},
     {"cmdCDrawRun"},
     {"cmdDCONSTUpdate"}},
    {"Variables",
     "VARIABLES:",
     {"txtVariables", "Define variables to use: !MVAR varname=value"},
     {"cmdVarRun"},
     {"cmdUpdateVar"}},
    {"Default Routine", "DEFAULT:", {"txtDef"}},
    {"Reset Routine",
     "RESET:",
     {"txtReset", "Code is ran on plot reset. Be sure to update INIT after adding."},
     {"cmdResetRun"}},
    {"DblClick Routine", "DBLCLICK:", {"txtdblClick"}, {"cmdTestClick"}},
    {"Timer Routine", "TIMER:", {"txtTimer"}, {"cmdTmrTest"}},
    {"User Defined", "User Defined:", {"txtUser", "Manually add macro names and ENDMACs"}},
}}};

struct PageOption {
    MacroSection section;
    const char* name;
    const char* caption;
    Setting<bool>& setting;
};

std::vector<PageOption> optionsOf(MacroDocument& d)
{
    using enum MacroSection;
    return {
        {Init, "chkNEWP", "Start New Plot on Initialization", d.chkNEWP},
        {Init, "chkConnect", "Connect and Plot on Initialization", d.chkConnect},
        {Init, "chkPaging", "Use Page Switching", d.chkPaging},
        {Init, "chkNPSU", "Run macro on New Plot", d.chkNPSU},
        {Init, "chkPort", "Save Port Configuration to Macro", d.chkPort},
        {Init, "chkComments", "Save Comments to Code", d.chkComments},
        {Objects, "chkAPER", "Set application size percent", d.chkAPER},
        {Buttons, "chkButtons", "Save Buttons to Macro", d.chkButtons},
        {ConstDraw, "chkCLRC", "Clear all constant drawings first", d.chkCLRC},
        {Variables, "chkClearVar", "Clear variables from memory before initializing", d.chkClearVar},
        {Default, "chkUseM", "Use messages for macro", d.chkUseM},
        {Default, "chkUseA", "Use analog data for macro only", d.chkUseA},
    };
}

void addButton(QHBoxLayout& row, const PageControl& control, const char* caption, std::function<void()> click)
{
    if (!control.name)
        return;
    auto* button = named<QPushButton>(control.name, caption);
    button->setToolTip(control.toolTip);
    QObject::connect(button, &QPushButton::clicked, button, std::move(click));
    row.addWidget(button);
}

} // namespace

SectionPage::SectionPage(MacroEditor& editor, MacroSection section)
    : QGroupBox(pages[section].caption)
    , m_editor(editor)
    , m_section(section)
{
    auto* box = named<CodeBox>(pages[section].box.name, editor.document.sections[section]);
    box->setToolTip(pages[section].box.toolTip);
    box->setAccessibleName(listEntry());

    auto* column = new QVBoxLayout(this);
    column->addWidget(box, 1);
    column->addLayout(makeOptions());
    column->addLayout(makeButtons());
}

QString SectionPage::listEntry() const
{
    return pages[m_section].listEntry;
}

QLayout* SectionPage::makeOptions()
{
    auto* grid = new QGridLayout;
    for (const PageOption& option : optionsOf(m_editor.document)) {
        if (option.section == m_section) {
            auto* box = bound(named<QCheckBox>(option.name, option.caption), option.setting);
            grid->addWidget(box, grid->count() / 2, grid->count() % 2);
        }
    }
    grid->setHorizontalSpacing(fontMetrics().height());
    grid->setColumnStretch(1, 1);
    return grid;
}

QLayout* SectionPage::makeButtons()
{
    const PageDescription& page = pages[m_section];
    auto* row = new QHBoxLayout;
    if (m_section == MacroSection::Timer)
        addTimerControls(*row);
    row->addStretch();
    addButton(*row, page.updateButton, page.updateCaption, [this] { m_editor.update(m_section); });
    addButton(*row, page.testButton, "Test Code", [this] { m_editor.test(m_section); });
    return row;
}

void SectionPage::addTimerControls(QHBoxLayout& row)
{
    auto* enable = bound(named<QCheckBox>("chkTmrEnable", "Enable Timer"), m_editor.document.chkTmrEnable);
    connect(enable, &QCheckBox::clicked, this, [this](bool on) { m_editor.chkTmrEnable_Click(on); });

    auto* interval =
        holdingOneByteText(bound(named<QLineEdit>("txtTmrInterval"), m_editor.document.txtTmrInterval));
    interval->setFixedWidth(fontMetrics().horizontalAdvance("0000000"));
    connect(interval, &QLineEdit::returnPressed, this, [this] { m_editor.cmdTmrSet_Click(); });
    auto* label = new QLabel("Timer Interval: 0-60 sec");
    label->setBuddy(interval);

    row.addWidget(enable);
    row.addSpacing(fontMetrics().height());
    row.addWidget(label);
    row.addWidget(interval);
    addButton(row, {"cmdTmrSet"}, "Set", [this] { m_editor.cmdTmrSet_Click(); });
}

} // namespace orvandel
