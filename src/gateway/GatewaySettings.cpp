#include "gateway/GatewaySettings.h"

#include "platform/StoredChoice.h"

namespace orvandel {

GatewaySettings::GatewaySettings(SettingsStore& store)
    : GatewaySettings(store, store.section())
{
}

GatewaySettings::GatewaySettings(SettingsStore& store, const SettingsStore::Section& stored)
    : cboCom(storedPort.load(stored))
    , cboBaud(storedBaud.load(stored))
    , cboParity(storedParity.load(stored))
    , cboBits(storedBits.load(stored))
    , cboStopBits(storedStopBits.load(stored))
    , chkDTR(stored.getBool("DTR", true))
    , chkRts(stored.getBool("RTS", false))
    , chkRTS_ON(stored.getBool("RTS_on", false))
    , unknownDefault(unknownDefaultPassword(store))
{
    using Fault = SettingsStore::WrittenText::Fault;
    if (unknownDefault) {
        defaultFault = DefaultFault::Unknown;
        return;
    }
    const auto written = stored.getAsWritten(defaultPasswordSetting, defaultGatewayPassword);
    if (written.fault == Fault::NotUtf8)
        defaultFault = DefaultFault::NotUtf8;
    else if (written.fault == Fault::BeyondLatin1)
        defaultFault = DefaultFault::NotCarried;
    else if (written.text.empty())
        defaultFault = DefaultFault::Empty;
    else
        defaultPassword = written.text;
}

} // namespace orvandel
