#include "gateway/Gateway.h"
#include "platform/FrameUpdate.h"
#include "platform/Text.h"
#include "support/FakeClock.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/Widgets.h"

#include <QListWidget>
#include <gmock/gmock.h>

namespace orvandel {

namespace {

/// The gateway, started from a settings file of its own that holds `content`.
class HandWrittenSettings : public testing::Test {
protected:
    Gateway& start(std::string_view content)
    {
        gateway.reset();
        store.emplace(folder.write("QvxServer.conf", content));
        gateway.emplace(port, *store, clock, prompts);
        return *gateway;
    }

    std::vector<std::string> log()
    {
        flushFrameUpdates(gateway->window);
        const auto& list = child<QListWidget>(gateway->window, "List1");
        std::vector<std::string> entries;
        for (int row = 0; row < list.count(); ++row)
            entries.push_back(list.item(row)->text().toStdString());
        return entries;
    }

    FakeClock clock;
    FakePrompts prompts;
    FakeSerialPort port;
    TemporaryFolder folder;
    std::optional<SettingsStore> store;
    std::optional<Gateway> gateway;
};

} // namespace

// A comment after a value begins at ";", as it did for the earlier copies of the gateway.
TEST_F(HandWrittenSettings, SerialValuesWithCommentsReadAsTheyDidBefore)
{
    const auto& settings = start("[settings]\nbaud=7 ; 19200\nbits=3 ; 7 bits\nparity=1 ; even\n"
                                 "stopbits=2 ; two\ndtr=0 ; off\nrts=1 ; on\n")
                               .settings;
    EXPECT_EQ(*settings.cboBaud, "19200");
    EXPECT_EQ(*settings.cboBits, "7");
    EXPECT_EQ(*settings.cboParity, "E");
    EXPECT_EQ(*settings.cboStopBits, "2");
    EXPECT_FALSE(settings.chkDTR);
    EXPECT_TRUE(settings.chkRts);
}

// Nothing writes the default password, so a byte that is not UTF-8 at its end makes it no password at all,
// as one anywhere else does.
TEST_F(HandWrittenSettings, ADefaultPasswordEndingInAByteThatIsNotUtf8LetsNobodyIn)
{
    for (const std::string_view password : {"Pass\xE9", "abc\xE2\x82", "key \xE9", "Pa\xE9ss"}) {
        SCOPED_TRACE(password);
        const auto& started = start(concat("[settings]\ndefaultpassword=", password, "\n"));
        EXPECT_EQ(started.settings.password(), std::nullopt);
        EXPECT_THAT(log(),
                    testing::Contains("Default password is not saved as UTF-8 text: no client gets in"));
    }
}

} // namespace orvandel
