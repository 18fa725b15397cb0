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
    , defaultFault(unknownDefaultPassword(store))
{
    using Fault = SettingsStore::WrittenText::Fault;
    if (defaultFault)
        return;
    const auto written = stored.getAsWritten(defaultPasswordSetting, defaultGatewayPassword);
    if (written.fault == Fault::NotUtf8)
        defaultFault = {
            "Default password is not saved as UTF-8 text",
            "The default password in the settings file is not saved as UTF-8 text, so it cannot be "
            "read as it was written."};
    else if (written.fault == Fault::BeyondLatin1)
        defaultFault = {
            "Default password has a character beyond Latin-1",
            "The default password in the settings file holds a character beyond Latin-1, which the "
            "link cannot carry."};
    else if (written.text.empty())
        defaultFault = {"Default password is empty", "The default password in the settings file is empty."};
    else
        defaultPassword = written.text;
}

} // namespace orvandel
