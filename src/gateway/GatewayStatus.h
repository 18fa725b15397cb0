#pragma once

#include "gateway/ConnectionLog.h"
#include "platform/ActivityLamp.h"

#include <string>

namespace orvandel {

/// What the gateway shows of its state.
struct GatewayStatus {
    explicit GatewayStatus(Clock& clock)
        : lblRX(clock, 100ms)
        , lblTX(clock, 100ms)
        , lblTCPRx(clock, 100ms)
        , lblTCPTx(clock, 100ms)
    {
    }

    void Stat(std::string strtext) { lblStatus = std::move(strtext); }

    Setting<std::string> lblStatus{"Status"};
    Setting<std::string> txtRemIP;
    Setting<LampColour> lblConnect = LampColour::Red;
    Setting<LampColour> lblTCPConnected = LampColour::Red;
    ActivityLamp lblRX;
    ActivityLamp lblTX;
    ActivityLamp lblTCPRx;
    ActivityLamp lblTCPTx;

    ConnectionLog log;
};

} // namespace orvandel
