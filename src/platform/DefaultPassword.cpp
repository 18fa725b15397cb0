#include "platform/DefaultPassword.h"

#include "platform/GatewayProtocol.h"
#include "platform/Text.h"

namespace orvandel {

std::optional<UnknownDefaultPassword> unknownDefaultPassword(SettingsStore& store)
{
    if (!store.refusal().empty())
        return UnknownDefaultPassword{"Default password is not known, as the settings file could not be read",
                                      concat("The settings file could not be read (", store.refusal(),
                                             "), so the default password in it is not known.")};
    if (const auto place = store.section().strayLine(defaultPasswordSetting))
        return UnknownDefaultPassword{"Default password stands outside [Settings], where it is not read",
                                      concat("The settings file has its default password ", *place,
                                             ", outside [Settings], where it is not read.")};
    return {};
}

} // namespace orvandel
