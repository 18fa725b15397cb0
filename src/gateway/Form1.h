#pragma once

#include "gateway/GatewayPort.h"
#include "gateway/GatewayServer.h"
#include "platform/FrameUpdate.h"

#include <QWidget>

#include <optional>

class QListWidget;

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
    void showLog(QListWidget& list);

    GatewaySettings& m_settings;
    const GatewayStatus& m_status;
    std::optional<FrameUpdate> m_statusUpdate;
    std::optional<FrameUpdate> m_remoteUpdate;
    std::optional<FrameUpdate> m_logUpdate;
    /// The numbers of the log's entries that the list shows.
    std::vector<std::uint64_t> m_shownLog;
};

} // namespace orvandel
