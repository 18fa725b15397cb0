#include "ui/frmMsgs.h"

#include "core/KeywordTable.h"
#include "core/LineList.h"
#include "platform/Widgets.h"
#include "ui/LineListView.h"
#include "ui/WindowState.h"

#include <QBoxLayout>
#include <QPushButton>

namespace orvandel {

frmMsgs::frmMsgs(QWidget* parent, LineList& lstMsgs, SettingsStore& store)
    : ToolWindow(parent, "frmMsgs", "Messages",
                 {store.section("Messages"), "options", {840, 1545, 7965, 2160}})
    , m_lstMsgs(lstMsgs)
    , m_section(store.section("Messages"))
{
    // A message brings the window up, and must not take the keyboard from whatever the user is typing.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* cmdClearMsgs = named<QPushButton>("cmdClearMsgs", "Clear Messages");
    cmdClearMsgs->setToolTip("Clears messages in listbox");
    connect(cmdClearMsgs, &QPushButton::clicked, this, [this] { m_lstMsgs.clear(); });

    auto* column = new QVBoxLayout(this);
    column->addWidget(named<LineListView>("lstMsgs", lstMsgs));
    column->addWidget(cmdClearMsgs, 0, Qt::AlignRight);
}

void frmMsgs::addInstructions(InstructionTable& table)
{
    table.add("CLRM", [this](Argument) { m_lstMsgs.clear(); });
}

void frmMsgs::restorePlacement()
{
    ToolWindow::restorePlacement();
    // Never minimised: some window managers take the main window along, so a message would hide the plot.
    if (windowStateOf(m_section.getNumber("Min", 0)) == Qt::WindowMaximized)
        setWindowState(Qt::WindowMaximized);
}

void frmMsgs::savePlacement() const
{
    ToolWindow::savePlacement();
    if (isPlaced())
        m_section.saveNumber("Min", storedStateOf(*this));
}

} // namespace orvandel
