#include "platform/Keyring.h"

#include "platform/Error.h"

#include <gmock/gmock.h>

namespace orvandel {
namespace {

using namespace testing;

TEST(DesktopKeyring, WithNoSessionBusItSaysThatNoKeyringServiceAnswers)
{
    // A bus that is not there, whatever desktop the tests run on.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    DesktopKeyring keyring("OrvandelTest");
    const auto noService =
        Throws<Error>(Property(&Error::what, StrEq("No keyring service answers on this desktop.")));
    EXPECT_THAT([&] { keyring.write("PSWD", "secret"); }, noService);
    EXPECT_THAT([&] { keyring.read("PSWD"); }, noService);
}

} // namespace
} // namespace orvandel
