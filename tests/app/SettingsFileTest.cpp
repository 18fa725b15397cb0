#include "app/Application.h"
#include "app/Shutdown.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "support/Program.h"

#include <filesystem>

#include <unistd.h>

namespace orvandel {

namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SettingsFile : public Program {
protected:
    std::string settingsPath() const { return elsewhere / "settings/OrvandelV3.conf"; }
    std::string settingsFolder() const { return elsewhere / "settings"; }

    /// Ends the program as its window does, and says what its boxes said.
    std::vector<std::string> close()
    {
        send("!CONN OFF");
        Form_Unload(app());
        return prompts.takeTexts();
    }
};

} // namespace

TEST_F(SettingsFile, OneThatCannotBeReadIsReportedAtStartAndLeftAsItIs)
{
    for (const auto& spoilt : spoiltSettings()) {
        SCOPED_TRACE(spoilt.what);
        fs::remove_all(settingsFolder());
        fs::create_directories(settingsFolder());
        spoilt.make(settingsPath());
        const auto before = stateOf(settingsFolder());

        restart();
        EXPECT_THAT(*app().reports.lasting, AllOf(HasSubstr(settingsPath()), HasSubstr(spoilt.reason)));
        EXPECT_THAT(takeLog(), Contains(HasSubstr(settingsPath())));
        EXPECT_EQ(*state().macroFiles.StartUpMacT, "startup.vqm") << "the program runs on its defaults";
        EXPECT_EQ(*app().link.settings.cboBaud, "9600");

        // What is set is used for this run, and written nowhere.
        send("!PORT COM 7");
        app().store.section().save("startupmac", "other.vqm");
        EXPECT_EQ(app().store.section().get("startupmac"), "other.vqm");
        EXPECT_THAT(close(), IsEmpty());
        restart();
        EXPECT_EQ(stateOf(settingsFolder()), before);
    }
}

TEST_F(SettingsFile, OneThatMayNotBeWrittenIsReadReportedAtStartAndLeftAsItIs)
{
    struct Case {
        int mode;
        uid_t owner;
        std::string_view reason;
    };
    const Case cases[] = {
        {0400, geteuid(), "it is read-only"},
        {0444, geteuid(), "it is read-only"},
        {0644, 1234, "it belongs to another user"},
    };
    const std::string content = "; kept by hand\n[settings]\nstartupmac=mine.vqm\nbaud=7\n";
    for (const auto& [mode, owner, reason] : cases) {
        SCOPED_TRACE(reason);
        fs::remove_all(settingsFolder());
        fs::create_directories(settingsFolder());
        writeFile(settingsPath(), content);
        fs::permissions(settingsPath(), fs::perms(mode));
        ASSERT_EQ(chown(settingsPath().c_str(), owner, 2345), 0);
        const auto before = stateOf(settingsFolder());

        restart();
        EXPECT_THAT(*app().reports.lasting, AllOf(HasSubstr(settingsPath()), HasSubstr(reason),
                                                  HasSubstr("nothing set in this run")));
        EXPECT_EQ(*state().macroFiles.StartUpMacT, "mine.vqm") << "its settings are used";
        send("!PORT COM 7");
        app().store.section().save("startupmac", "other.vqm");
        EXPECT_THAT(close(), IsEmpty());
        restart();
        EXPECT_EQ(stateOf(settingsFolder()), before);
        EXPECT_EQ(*state().macroFiles.StartUpMacT, "mine.vqm");
    }
}

TEST_F(SettingsFile, OddValuesInAFileThatParsesAreNeitherReportedNorWrittenBack)
{
    const auto content =
        std::string("; kept by hand\n[Settings]\nBaud=77\nQueue=-5\nDPNTS=x\nStartup=maybe\n");
    writeFile(settingsPath(), content);
    restart();
    EXPECT_EQ(*app().reports.lasting, "");
    EXPECT_EQ(*app().link.settings.cboBaud, "9600");
    settle();
    EXPECT_EQ(readFile(settingsPath()), content);
}

// A value kept by hand is found whatever the case of its section and name, and a value that is set again
// stays on its own line, as the file spells it.
TEST_F(SettingsFile, UserValuesAreOneWhateverTheCaseAndAreReadAsTheyAreWritten)
{
    const struct {
        std::string_view file;
        std::string_view name;
        std::string_view value;
    } cases[] = {
        {"[User]\nMyVal=42\n", "myval", "42"},
        {"[user]\nMyVal=42\n", "MyVal", "42"},
        {"[USER]\nMYVAL=42\n", "MYVAL", "42"},
        {"; by hand\r\n[User]\r\n  MyVal = 42", "myval", "42"},
        {"[User]\nMyVal=k;9Zq#77\nOther=1\n", "myval", "k;9Zq#77"},
        {"[User]\nMyVal=C:\\dir\\x\nOther=1\n", "myval", "C:\\dir\\x"},
        {"[User]\nMyVal=pa\"ss\nOther=1\n", "myval", "pa\"ss"},
        {"[User]\nMyVal=@ByteArray\n", "myval", "@ByteArray"},
    };
    for (const auto& [file, name, value] : cases) {
        SCOPED_TRACE(file);
        writeFile(settingsPath(), file);
        restart();
        EXPECT_EQ(replyTo(concat("!SEND (GREG;", name, ";none)")), value);
        if (contains(file, "Other")) {
            EXPECT_EQ(replyTo("!SEND (GREG;other;none)"), "1");
        }

        send(concat("!SREG ", name, ",C:\\new;"));
        EXPECT_EQ(readFile(settingsPath()), replaceAll(file, value, "\"C:\\\\new;\""));
        restart();
        EXPECT_EQ(replyTo("!SEND (GREG;myVal;none)"), "C:\\new;");
    }
}

TEST_F(SettingsFile, ASaveThatFailsAtTheEndIsShownAndOneThatWorksIsNot)
{
    send("!PORT COM 7");
    {
        const FullDisk full(8);
        EXPECT_THAT(close(), Contains(concat("The settings could not be saved: ", settingsPath())));
    }
    restart();
    send("!PORT COM 8");
    EXPECT_THAT(close(), Not(Contains(HasSubstr("could not be saved"))));
}

} // namespace orvandel
