#pragma once

#include "gateway/GatewayPort.h"
#include "gateway/GatewayServer.h"

#include <QWidget>

namespace orvandel {

/// The gateway's window.
class Form1 final : public QWidget {
public:
    Form1(GatewaySettings& settings, const GatewayStatus& status, GatewayPort& port, GatewayServer& server);

private:
    QWidget* serialFrame(GatewayPort& port);
    QWidget* internetFrame(GatewayServer& server);
    QWidget* securityFrame();
    QWidget* connectionLog();

    GatewaySettings& m_settings;
    const GatewayStatus& m_status;
};

} // namespace orvandel
