#include "app/Application.h"
#include "app/Shutdown.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "settings/PortSettings.h"
#include "support/Program.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include <unistd.h>

namespace orvandel {

namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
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

// A value kept by hand is found whatever the case and the punctuation of its section and name, and a value
// that is set again stays on its own line, as the file spells it, with the comment after it.
TEST_F(SettingsFile, UserValuesAreOneWhateverTheCaseAndAreReadAsTheyAreWritten)
{
    const struct {
        std::string_view file;
        std::string_view name;
        std::string_view value;
        std::string_view after;
    } cases[] = {
        {"[User]\nMyVal=42\n", "myval", "42", "[User]\nMyVal=\"C:\\\\new;\"\n"},
        {"[user]\nMyVal=42\n", "MyVal", "42", "[user]\nMyVal=\"C:\\\\new;\"\n"},
        {"[USER]\nMYVAL=42\n", "MYVAL", "42", "[USER]\nMYVAL=\"C:\\\\new;\"\n"},
        {"; by hand\r\n[User]\r\n  MyVal = 42", "myval", "42",
         "; by hand\r\n[User]\r\n  MyVal = \"C:\\\\new;\""},
        {"[User]\nMyVal=k;9Zq#77\nOther=1\n", "myval", "k", "[User]\nMyVal=\"C:\\\\new;\";9Zq#77\nOther=1\n"},
        {"[User]\nMy Val=42 ; by hand\n", "my val", "42", "[User]\nMy Val=\"C:\\\\new;\" ; by hand\n"},
        {"[User]\n Rate.Hz = 42\n", "RATE.HZ", "42", "[User]\n Rate.Hz = \"C:\\\\new;\"\n"},
        {"[User]\nx-ff=42\n", "X-FF", "42", "[User]\nx-ff=\"C:\\\\new;\"\n"},
        {"[user]\nmy-20val=42\n", "My Val", "42", "[user]\nmy-20val=\"C:\\\\new;\"\n"},
    };
    for (const auto& [file, name, value, after] : cases) {
        SCOPED_TRACE(file);
        writeFile(settingsPath(), file);
        restart();
        EXPECT_EQ(replyTo(concat("!SEND (GREG;", name, ";none)")), value);
        if (contains(file, "Other")) {
            EXPECT_EQ(replyTo("!SEND (GREG;other;none)"), "1");
        }

        send(concat("!SREG ", name, ",C:\\new;"));
        EXPECT_EQ(readFile(settingsPath()), after);
        restart();
        EXPECT_EQ(replyTo(concat("!SEND (GREG;", name, ";none)")), "C:\\new;");
    }
}

// A comment after a value begins at ";", as it did for the earlier copies, and is kept when the value
// changes.
TEST_F(SettingsFile, SerialValuesWithCommentsReadAsTheyDidBefore)
{
    const auto port = [&]() -> PortSettings& { return app().link.settings; };
    const struct {
        std::string_view line;
        std::function<std::string()> shown;
        std::string_view shows;
    } cases[] = {
        {"baud=7 ; 19200", [&] { return *port().cboBaud; }, "19200"},
        {"bits=3 ; 7 bits", [&] { return *port().cboBits; }, "7"},
        {"parity=1 ; even", [&] { return *port().cboParity; }, "E"},
        {"stopbits=2 ; two", [&] { return *port().cboStopBits; }, "2"},
        {"dtr=0 ; off", [&] { return std::string(*port().chkDTR ? "on" : "off"); }, "off"},
        {"rts=1 ; on", [&] { return std::string(*port().chkRts ? "on" : "off"); }, "on"},
        {"queue=4000 ; bytes", [&] { return *state().rawdatain.txtBuffer; }, "4000"},
        {"dpnts=777 ; points", [&] { return *state().plotOptions.txtMaxDataPoints; }, "777"},
    };
    std::string file = "[settings]\n";
    for (const auto& each : cases)
        file += concat(each.line, '\n');
    writeFile(settingsPath(), file);
    restart();
    for (const auto& [line, shown, shows] : cases)
        EXPECT_EQ(shown(), shows) << line;

    port().cboBaud = "9600";
    port().cmdDefault_Click();
    settle();
    EXPECT_THAT(readFile(settingsPath()),
                AllOf(HasSubstr("\nbaud=5 ; 19200\n"), HasSubstr("\nbits=3 ; 7 bits\n")));
}

// A file spoilt by hand while the program runs is left as it is, and what the program sets meanwhile is kept
// for the run, and written once the file can be read again.
TEST_F(SettingsFile, OneSpoiltWhileTheProgramRunsIsLeftAsItIsAndSaidOnce)
{
    send("!SREG first,1");
    const auto spoilt = readFile(settingsPath()) + "[mine]\nnote=kept by hand\n[todo\n";
    writeFile(settingsPath(), spoilt);
    send("!SREG second,2");
    send("!SREG third,3");
    EXPECT_EQ(readFile(settingsPath()), spoilt);
    EXPECT_EQ(replyTo("!SEND (GREG;third;none)"), "3");
    EXPECT_THAT(*app().reports.lasting,
                AllOf(HasSubstr(settingsPath()), HasSubstr("it is not laid out as settings are")));
    const auto log = takeLog();
    EXPECT_EQ(std::ranges::count_if(log, [&](const auto& entry) { return contains(entry, settingsPath()); }),
              1);

    writeFile(settingsPath(), replaceAll(spoilt, "[todo\n", ""));
    send("!SREG fourth,4");
    EXPECT_EQ(*app().reports.lasting, "");
    EXPECT_THAT(takeLog(), Contains(HasSubstr(concat("The settings are saved again: ", settingsPath()))));
    restart();
    EXPECT_EQ(replyTo("!SEND (GREG;first;none),(GREG;third;none),(GREG;fourth;none)"), "1,3,4");
    EXPECT_THAT(readFile(settingsPath()), HasSubstr("[mine]\nnote=kept by hand\n"));
}

// Settings past 4 MiB would not be read at the next start.
TEST_F(SettingsFile, AValueThatWouldMakeTheFileTooLargeToReadIsRefusedAndSaid)
{
    // As a macro would; the device's lines are shorter.
    const std::string large(1'000'000, 'x');
    for (int i = 1; i <= 5; ++i)
        queue(concat("!SREG big", std::to_string(i), ',', large));
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("The value big5 is not saved")));
    EXPECT_EQ(replyTo("!SEND (GREG;big5;none)"), "none");
    restart();
    EXPECT_EQ(*app().reports.lasting, "");
    EXPECT_TRUE(app().store.section("User").get("big4") == large) << "the others are kept";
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
