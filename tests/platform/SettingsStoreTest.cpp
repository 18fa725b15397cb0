#include "platform/SettingsStore.h"

#include "platform/Text.h"
#include "support/Files.h"

#include <QSettings>
#include <gmock/gmock.h>

#include <random>

namespace orvandel {

namespace {

using Fault = SettingsStore::WrittenText::Fault;

/// Texts that the program may save, each with something in it that a line cannot hold as it stands.
const std::vector<std::string>& awkwardTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all = {
            "",
            "plain",
            "C:\\dir",
            "\\tab",
            "\\\\",
            "a;b",
            "k;9Zq#77",
            "pa\"ss",
            "\"quoted\"",
            "a,b",
            "a , b",
            " lead",
            "trail ",
            " ",
            "=",
            "@x",
            "@@x",
            "@ByteArray(xy)",
            "@Variant(x)",
            "@String(x)",
            "\t",
            "\r!MACR wizards\\randomdata\r",
            "a\nb",
            "\x01"
            "1f",
            "\x1f"
            "f",
            "caf\xE9",
            "\x80\x9f\xA0\xFF",
            std::string("a\0b", 3),
            std::string("\0"
                        "1",
                        2),
            "[settings]",
            "name=value",
            "; not a comment",
        };
        // And some that nobody thought of, of the characters that matter most.
        constexpr std::string_view alphabet = "\\\"';,=@ #\t\r\n\x01\x7F\xE9\xFF"
                                              "aAx0f(";
        std::mt19937 dice(31);
        for (int made = 0; made < 300; ++made) {
            std::string text(dice() % 10, ' ');
            for (auto& character : text)
                character = alphabet[dice() % alphabet.size()];
            all.push_back(text);
        }
        return all;
    }();
    return texts;
}

std::string nameOf(std::size_t index)
{
    return "text" + std::to_string(index);
}

} // namespace

TEST(SettingsStore, WhatTheProgramSavesAndWhatItsEarlierCopiesSavedReadsBackAsItWas)
{
    const TemporaryFolder root;
    const auto& texts = awkwardTexts();
    {
        SettingsStore store(root / "now.conf");
        // The earlier copies wrote through QSettings, under the names that the store gives.
        QSettings before(QString::fromStdString(root / "before.conf"), QSettings::IniFormat);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            store.foreignSection("Snap").save(nameOf(i), texts[i]);
            before.setValue(QString::fromStdString("named.snap/" + nameOf(i)), toQString(texts[i]));
        }
    }
    for (const auto* file : {"now.conf", "before.conf"}) {
        SettingsStore store(root / file);
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(store.foreignSection("Snap").get(nameOf(i)), texts[i]) << file << ' ' << nameOf(i);
    }
}

TEST(SettingsStore, ALineThatTheProgramWouldNotHaveWrittenIsReadAsItStands)
{
    const struct {
        std::string_view line;
        std::string_view text;
    } cases[] = {
        {"k;9Zq#77", "k;9Zq#77"},
        {"x ; no comment", "x ; no comment"},
        {"C:\\dir", "C:\\dir"},
        {"pa\"ss", "pa\"ss"},
        {"\"abc", "\"abc"},
        {"ab\\", "ab\\"},
        {"\\x41", "\\x41"},
        {"@ByteArray(xy)", "@ByteArray(xy)"},
        {"@Variant(x)", "@Variant(x)"},
        {"caf\xC3\xA9", "caf\xE9"},
        {"  a , b ,c  ", "a,b,c"},
        {"\" a , b \"", " a , b "},
        {"\"\"", ""},
        {"", ""},
    };
    for (const auto& [line, text] : cases) {
        SCOPED_TRACE(line);
        const TemporaryFolder root;
        SettingsStore store(root.write("store.conf", concat("[settings]\nvalue=", line, "\nnext=2\n")));
        EXPECT_EQ(store.section().get("value"), text);
        EXPECT_EQ(store.section().getAsWritten("value", "none").text, text);
        EXPECT_EQ(store.section().get("next"), "2") << "the line ends where it ends";
    }
}

// The program writes no default password, so no line of one is taken for the program's own form.
TEST(SettingsStore, AValueThatNothingWritesIsReadOnlyAsItStandsOrNotAtAll)
{
    const struct {
        std::string_view line;
        SettingsStore::WrittenText read;
    } cases[] = {
        {"\\tab", {"\\tab"}},
        {"a\\\\b", {"a\\\\b"}},
        {"\\\"x\\\"", {"\\\"x\\\""}},
        {"@@x", {"@@x"}},
        {"\"a;b\"", {"a;b"}},
        {"p\xC3\xA4ss", {"p\xE4ss"}},
        {"p\xE4ss", {"", Fault::NotUtf8}},
        {"\xD0\xBF\xD0\xB0", {"", Fault::BeyondLatin1}},
    };
    for (const auto& [line, read] : cases) {
        SCOPED_TRACE(line);
        const TemporaryFolder root;
        SettingsStore store(root.write("store.conf", concat("[settings]\nvalue=", line, "\n")));
        const auto written = store.section().getAsWritten("value", "none");
        EXPECT_EQ(written.text, read.text);
        EXPECT_EQ(written.fault, read.fault);
        EXPECT_EQ(store.section().getAsWritten("other", "none").text, "none");
    }
}

TEST(SettingsStore, SectionsAndNamesOfAnyCaseAreOneAndAreWrittenAsTheFileSpellsThem)
{
    const struct {
        std::string_view file;
        std::string_view after;
    } cases[] = {
        {"[Settings]\nPort=3\n", "[Settings]\nPort=5\n"},
        {"[settings]\nPORT=3\n", "[settings]\nPORT=5\n"},
        {"[SETTINGS]\r\n  Port = 3\r\n", "[SETTINGS]\r\n  Port = 5\r\n"},
        {"\xEF\xBB\xBF[Settings]\nport=3", "\xEF\xBB\xBF[Settings]\nport=5"},
        {"[Settings]\nport=9\n[settings]\nPort=3\n", "[Settings]\nport=9\n[settings]\nPort=5\n"},
        {"[Settings]\nPort=3\n\n[Values]\nx=1\n", "[Settings]\nPort=5\nbaud=7\n\n[Values]\nx=1\n"},
    };
    for (const auto& [file, after] : cases) {
        SCOPED_TRACE(file);
        const TemporaryFolder root;
        const auto path = root.write("store.conf", file);
        SettingsStore store(path);
        for (const auto* name : {"Port", "port", "PORT"})
            EXPECT_EQ(store.section("settings").get(name), "3") << name;
        store.section("SeTTings").save("pOrt", "5");
        if (contains(file, "[Values]"))
            store.section().save("Baud", "7");
        store.flush();
        EXPECT_EQ(root.read("store.conf"), after);
    }
}

TEST(SettingsStore, AWriteChangesOnlyTheLinesOfTheValuesThatItChanges)
{
    const TemporaryFolder root;
    const std::string byHand =
        "; kept by hand\r\n[Settings]\r\ndefaultpassword=k;9Zq#77\r\nstartupmac=C:\\dir\r\n"
        "odd line\r\nqueue= \"3000\"\r\n\r\n[User]\r\nMyVal=42";
    const auto path = root.write("store.conf", byHand);
    SettingsStore store(path);
    store.section().save("startupmac", "C:\\dir");
    store.section().save("Queue", "3000");
    store.flush();
    EXPECT_EQ(root.read("store.conf"), byHand) << "the same texts leave their lines alone";

    store.section().save("Baud", "a;b");
    store.section("User").save("myval", "43");
    store.section("User").save("Other", "x");
    store.section("Buttons").save("Cap0", "New Plot");
    store.flush();
    EXPECT_EQ(
        root.read("store.conf"),
        "; kept by hand\r\n[Settings]\r\ndefaultpassword=k;9Zq#77\r\nstartupmac=C:\\dir\r\nodd line\r\n"
        "queue= \"3000\"\r\nbaud=\"a;b\"\r\n\r\n[User]\r\nMyVal=43\r\nother=x\r\n\r\n[buttons]\r\ncap0=New "
        "Plot\r\n");
}

TEST(SettingsStore, TwoCopiesOfTheProgramKeepEachOthersValues)
{
    const TemporaryFolder root;
    SettingsStore first(root / "store.conf");
    SettingsStore second(root / "store.conf");
    first.section().save("Port", "3");
    first.flush();
    second.section().save("Baud", "5");
    second.flush();
    root.write("store.conf", root.read("store.conf") + "defaultpassword=mine\n");
    first.section().save("Port", "4");
    first.flush();

    SettingsStore later(root / "store.conf");
    EXPECT_EQ(later.section().get("Port"), "4");
    EXPECT_EQ(later.section().get("Baud"), "5");
    EXPECT_EQ(later.section().getAsWritten("DefaultPassword", "").text, "mine");
}

// A value written by hand outside the section that is read is no value at all, but its reader may say so.
TEST(SettingsStore, ALineOutsideTheSectionThatHoldsItIsFoundOnlyAsAStray)
{
    const struct {
        std::string_view file;
        std::optional<std::string> stray;
        /// A section of the program's besides its settings.
        std::string_view used = {};
    } cases[] = {
        {"[settings]\ndefaultpassword=a\n", {}},
        {"[Settings]\nport=3\n[SETTINGS]\nDefaultPassword = a", {}},
        {"[settings]\n; defaultpassword=a\n", {}},
        {"[settings]\ndefaultpasswords=a\n[user]\nmy defaultpassword=b\n", {}},
        {"defaultpassword=a\n[settings]\nport=3\n", "above the first section"},
        {"\xEF\xBB\xBF; kept by hand\r\n  DEFAULTPASSWORD=a\r\n", "above the first section"},
        {"[settings]\nport=3\n[Gateway]\ndefaultpassword=a\n", "in [Gateway]"},
        {"[settings]\ndefaultpassword=a\n[User]\ndefaultpassword=b\n", "in [User]"},
        // What the program itself writes there: the values that a device saves by name, or with a plot's.
        {"[settings]\nport=3\n[user]\ndefaultpassword=b\n", {}, "User"},
        {"[settings]\nport=3\n[named.oven]\ndefaultpassword=b\n", {}},
    };
    for (const auto& [file, stray, used] : cases) {
        SCOPED_TRACE(file);
        const TemporaryFolder root;
        SettingsStore store(root.write("store.conf", file));
        if (!used.empty())
            store.section(used);
        EXPECT_EQ(store.section().strayLine("DefaultPassword"), stray);
    }
}

// Only a file that is there can hold what a person set; one that cannot be read says why.
TEST(SettingsStore, AFileThatIsThereButCannotBeReadSaysWhy)
{
    for (const auto& spoilt : spoiltSettings()) {
        SCOPED_TRACE(spoilt.what);
        const TemporaryFolder root;
        std::filesystem::create_directory(root / "settings");
        const auto path = root / "settings/store.conf";
        spoilt.make(path);
        const SettingsStore store(path);
        // A file in place of its folder leaves no room for the settings file.
        if (spoilt.reason == "Not a directory") {
            EXPECT_EQ(store.refusal(), "");
        } else {
            EXPECT_NE(store.refusal(), "");
            EXPECT_THAT(store.leftAlone(),
                        testing::HasSubstr(concat("could not be read (", store.refusal(), ")")));
        }
    }
    const TemporaryFolder root;
    EXPECT_EQ(SettingsStore(root / "new.conf").refusal(), "") << "a file that was not there";
    const auto readOnly = root.write("readonly.conf", "[settings]\nport=3\n");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    EXPECT_EQ(SettingsStore(readOnly).refusal(), "") << "a file that is read";
}

} // namespace orvandel
