#pragma once

#include "gateway/Form1.h"

namespace orvandel {

/// The gateway program: relays one serial port to one TCP client. Owns one of each of its parts.
struct Gateway {
    Gateway(SerialPort& SerialComm, SettingsStore& store, Clock& clock, Prompts& prompts)
        : settings(store.section())
        , status(clock)
        , port(SerialComm, settings, status, prompts)
        , server(SerialComm, settings, status, clock)
        , window(settings, status, port, server)
    {
        if (const auto& unread = store.leftAlone(); !unread.empty()) {
            status.Stat(unread);
            status.logged.notify(unread);
        }
    }

    GatewaySettings settings;
    GatewayStatus status;
    GatewayPort port;
    GatewayServer server;
    Form1 window;
};

} // namespace orvandel
