#include "settings/frmOptions.h"

#include "settings/pages/AxisPage.h"
#include "settings/pages/ColoursPage.h"
#include "settings/pages/DataPage.h"
#include "settings/pages/FilesPage.h"
#include "settings/pages/PortPage.h"

#include <QBoxLayout>
#include <QTabWidget>

namespace orvandel {

frmOptions::frmOptions(QWidget* parent, const Needs& needs)
    : ToolWindow(parent, "frmOptions", "Configuration",
                 {needs.store.section(), "options", {840, 1545, 3795, 5505}, ""})
    , m_tabs(named<QTabWidget>("SSTab1"))
    , m_portPage(new PortPage(needs.link, needs.rawdatain))
{
    m_tabs->setUsesScrollButtons(false);
    m_tabs->addTab(new AxisPage(needs.configuration, needs.spans), "Axis");
    m_tabs->addTab(new ColoursPage(needs.configuration), "Colors");
    m_tabs->addTab(new FilesPage(needs.fileOptions), "Files");
    m_tabs->addTab(m_portPage, "Port");
    m_tabs->addTab(new DataPage(needs.configuration, needs.plotOptions), "Data");
    (new QVBoxLayout(this))->addWidget(m_tabs);
}

void frmOptions::addButtonsPage(QWidget* page)
{
    m_tabs->addTab(page, "Buttons");
}

void frmOptions::mnuConfigPort_Click()
{
    toggleWindow(*this);
    m_tabs->setCurrentWidget(m_portPage);
}

} // namespace orvandel
