#pragma once

#include "files/FileHost.h"

namespace orvandel {

class Application;

/// Gives the files their way to the new plot, the pump and the main window.
class ApplicationFileHost final : public FileHost {
public:
    explicit ApplicationFileHost(Application& app)
        : m_app(app)
    {
    }

    void newplot() override;
    void ProcessData() override;
    void holdLines(const std::function<void()>& step) override;
    QWidget& window() override;
    QWidget& plotPanel() override;

private:
    Application& m_app;
};

} // namespace orvandel
