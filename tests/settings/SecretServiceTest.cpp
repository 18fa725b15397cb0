// The kept passwords against the desktop's own keyring service, in the states that a start finds it in.

#include "app/Application.h"
#include "app/Startup.h"
#include "core/InputBuffer.h"
#include "platform/Error.h"
#include "platform/Keyring.h"
#include "platform/Text.h"
#include "settings/PortSettings.h"
#include "settings/UploadSettings.h"
#include "support/Fakes.h"
#include "support/Files.h"
#include "support/PrivateSecretService.h"
#include "support/Program.h"

#include <gmock/gmock.h>

namespace orvandel {
namespace {

using namespace testing;

constexpr std::string_view service = "OrvandelTest";
constexpr std::string_view locked = "it may be locked";

/// What the program reads at a start: the link's settings, then the upload settings.
struct Start {
    Start(SettingsStore& store, Keyring& keyring, Prompts& prompts, InputBuffer& buffer)
        : passwords(store.section(), keyring, prompts)
        , link(store, passwords, buffer)
        , upload(store, passwords)
    {
    }

    SavedPasswords passwords;
    PortSettings link;
    UploadSettings upload;
};

class SecretService : public Test {
protected:
    void SetUp() override
    {
        if (const auto missing = PrivateSecretService::missingProgram(); !missing.empty())
            GTEST_SKIP() << missing << " is not installed, so no desktop keyring can be tried here; "
                         << "the test section of packages.txt names its package.";
        if (!runsAlone())
            return;
        keyring.emplace(std::string(service));
        secrets.emplace();
    }

    /// "Set as default" for both passwords, with the keyring open.
    void keep(std::string_view tcp, std::string_view upload)
    {
        Start start(store, *keyring, prompts, buffer);
        start.link.txtPassword = std::string(tcp);
        start.link.cmdTCPDef_Click();
        start.upload.txtFTPPassword = std::string(upload);
        start.upload.cmdFTPSet_Click();
        ASSERT_THAT(prompts.takeTexts(), IsEmpty());
    }

    bool flagged(std::string_view name) { return store.section().getBool(concat(name, "_InKeyring"), false); }

    FakePrompts prompts;
    TemporaryFolder folder;
    SettingsStore store{folder / "settings.conf"};
    InputBuffer buffer;
    std::optional<DesktopKeyring> keyring;
    std::optional<PrivateSecretService> secrets;
};

struct KeyringState {
    std::string_view what;
    void (*make)(PrivateSecretService&, Keyring&);
    bool gives;
    int prompts;
};

const KeyringState states[] = {
    {"open", [](PrivateSecretService&, Keyring&) {}, true, 0},
    {"locked", [](PrivateSecretService& secrets, Keyring&) { secrets.lock(); }, false, 1},
    {"without the entries",
     [](PrivateSecretService&, Keyring& keyring) {
         keyring.write("PSWD", "");
         keyring.write("FTPPASS", "");
     },
     false, 0},
};

TEST_F(SecretService, AKeptPasswordThatTheKeyringDoesNotGiveIsNeitherReplacedNorForgotten)
{
    if (!runsAlone())
        return runAlone();
    for (const auto& state : states) {
        SCOPED_TRACE(state.what);
        secrets->unlock();
        keep("tcp-pw", "upload-pw");
        state.make(*secrets, *keyring);
        const int prompted = secrets->prompts();

        Start start(store, *keyring, prompts, buffer);
        EXPECT_EQ(secrets->prompts() - prompted, state.prompts) << "one prompt for both passwords";
        if (state.gives) {
            EXPECT_EQ(start.link.password(), "tcp-pw");
            EXPECT_EQ(*start.upload.txtFTPPassword, "upload-pw");
            continue;
        }
        EXPECT_EQ(*start.link.txtPassword, "");
        EXPECT_THAT(*start.link.unreadPassword, HasSubstr(locked));
        EXPECT_THAT(start.passwords.unread("FTPPASS"), HasSubstr(locked));
        EXPECT_THAT([&] { start.link.password(); },
                    Throws<Error>(Property(&Error::what, HasSubstr("cannot be sent"))));

        // "Set as default" with the boxes empty, as they are.
        start.link.cmdTCPDef_Click();
        start.upload.cmdFTPSet_Click();
        EXPECT_TRUE(flagged("PSWD") && flagged("FTPPASS"));
        EXPECT_EQ(secrets->holds(service, "PSWD"), state.prompts > 0);
        EXPECT_EQ(secrets->holds(service, "FTPPASS"), state.prompts > 0);
        EXPECT_EQ(secrets->prompts() - prompted, state.prompts);
    }
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
}

TEST_F(SecretService, ALockedKeyringIsAskedAgainAtAConnectAfterTheStart)
{
    if (!runsAlone())
        return runAlone();
    keep("tcp-pw", "upload-pw");
    secrets->lock();
    Start start(store, *keyring, prompts, buffer);
    start.link.rereadPassword();
    EXPECT_EQ(secrets->prompts(), 1) << "the start's own connection asks no more";

    start.passwords.startIsOver();
    start.link.rereadPassword();
    EXPECT_EQ(secrets->prompts(), 2);
    EXPECT_THAT(*start.link.unreadPassword, HasSubstr(locked));

    secrets->unlock();
    start.link.rereadPassword();
    EXPECT_EQ(secrets->prompts(), 2);
    EXPECT_EQ(*start.link.unreadPassword, "");
    EXPECT_EQ(start.link.password(), "tcp-pw");
}

/// The whole program as the user starts it, with the desktop's keyring, whose unlock prompt stays up a while
/// before the user cancels it.
class KeyringAtStart : public Program {
protected:
    void SetUp() override
    {
        if (const auto missing = PrivateSecretService::missingProgram(); !missing.empty())
            GTEST_SKIP() << missing << " is not installed, so no desktop keyring can be tried here.";
        if (!runsAlone())
            return;
        secrets.emplace();
        secrets->promptWaiting(200ms);
        desktopKeyring.emplace("OrvandelV3");
        restartWith(prompts, *desktopKeyring);
    }

    ~KeyringAtStart() override { end(); }

    std::optional<PrivateSecretService> secrets;
    std::optional<DesktopKeyring> desktopKeyring;
};

TEST_F(KeyringAtStart, ALockedKeyringPromptsOnceAStartThoughItsMacroConnectsAndAgainAtAConnectAfterIt)
{
    if (!runsAlone())
        return runAlone();
    app().link.settings.txtPassword = "tcp-pw";
    app().link.settings.cmdTCPDef_Click();
    app().upload.txtFTPPassword = "upload-pw";
    app().upload.cmdFTPSet_Click();
    folder.write("Macro/boot.vqm", "INIT:\r!CONN ON\rENDMAC");
    folder.write("Macro/startup.vqm", "INIT:\r!CONN ON\rENDMAC");
    for (const std::string_view commandLine : {"boot.vqm", ""}) {
        SCOPED_TRACE(commandLine);
        secrets->lock();
        const int before = secrets->prompts();
        restart();
        form_run(app(), commandLine);
        settle();
        EXPECT_EQ(secrets->prompts() - before, 1);
        EXPECT_THAT(*app().link.settings.unreadPassword, HasSubstr(locked));

        queue("!CONN ON");
        EXPECT_EQ(secrets->prompts() - before, 2);
    }
}

} // namespace
} // namespace orvandel
