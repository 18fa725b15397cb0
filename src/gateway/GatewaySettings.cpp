#include "gateway/GatewaySettings.h"

#include "platform/StoredChoice.h"

namespace orvandel {

GatewaySettings::GatewaySettings(const SettingsStore::Section& stored)
    : cboCom(storedPort.load(stored))
    , cboBaud(storedBaud.load(stored))
    , cboParity(storedParity.load(stored))
    , cboBits(storedBits.load(stored))
    , cboStopBits(storedStopBits.load(stored))
    , chkDTR(stored.getBool("DTR", true))
    , chkRts(stored.getBool("RTS", false))
    , chkRTS_ON(stored.getBool("RTS_on", false))
    , defaultPassword(stored.getExact(defaultPasswordSetting, defaultGatewayPassword))
{
    if (!defaultPassword)
        defaultFault = DefaultFault::NotCarried;
    else if (defaultPassword->empty())
        defaultFault = DefaultFault::Empty;
    if (defaultFault != DefaultFault::None)
        defaultPassword.reset();
}

} // namespace orvandel
