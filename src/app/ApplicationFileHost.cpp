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

void ApplicationFileHost::holdLines(const std::function<void()>& step)
{
    m_app.pump.holdLines(step);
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
