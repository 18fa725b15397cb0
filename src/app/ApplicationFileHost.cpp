#include "app/ApplicationFileHost.h"

#include "app/Application.h"
#include "app/NewPlot.h"

namespace orvandel {

void ApplicationFileHost::newplot()
{
    m_app.files.logPlayer.stop();
    orvandel::newplot(m_app);
}

void ApplicationFileHost::ProcessData()
{
    m_app.pump.ProcessData();
}

QWidget& ApplicationFileHost::window()
{
    return m_app.mainWindow;
}

QWidget& ApplicationFileHost::plotPanel()
{
    auto* panel = window().findChild<QWidget*>("PicBack");
    return panel ? *panel : window();
}

} // namespace orvandel
