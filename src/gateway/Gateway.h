#pragma once

#include "gateway/Form1.h"

namespace orvandel {

/// The gateway program: relays one serial port to one TCP client. Owns one of each of its parts.
struct Gateway {
    Gateway(SerialPort& SerialComm, SettingsStore& store, Clock& clock, Prompts& prompts,
            std::function<GatewayServer::Capacity()> capacity = GatewayServer::descriptorCapacity)
        : settings(store)
        , status(clock)
        , port(SerialComm, settings, status, prompts, clock)
        , server(SerialComm, settings, status, clock, std::move(capacity))
        , window(settings, status, port, server)
    {
        // The gateway writes no settings, so one file that it may only read is as good as any.
        if (const auto& unread = store.leftAlone(); !unread.empty() && !store.isReadOnly()) {
            status.Stat(unread);
            status.log.add(unread);
        }
        if (settings.defaultFault)
            status.log.add(settings.defaultFault->summary + ": no client gets in");
    }

    GatewaySettings settings;
    GatewayStatus status;
    GatewayPort port;
    GatewayServer server;
    Form1 window;
};

} // namespace orvandel
