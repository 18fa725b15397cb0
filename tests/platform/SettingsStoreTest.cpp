#include "platform/SettingsStore.h"

#include "platform/Error.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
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

/// A value as the earlier copies read it, through QSettings: a list, as it read one with commas, joined.
std::optional<std::string> readEarlier(const std::string& path, std::string_view key)
{
    const QSettings earlier(QString::fromStdString(path), QSettings::IniFormat);
    const QVariant value = earlier.value(toQString(key));
    if (!value.isValid())
        return {};
    return toBytes(value.typeId() == QMetaType::QStringList ? value.toStringList().join(',')
                                                            : value.toString());
}

/// Makes a file whose last line is `line`, in section "Settings", and says how the store reads its value.
std::optional<std::string> readNow(const std::string& path, std::string_view line)
{
    writeFile(path, concat("[settings]\nvalue=", line));
    SettingsStore store(path);
    const auto text = store.section().get("value", "<none>");
    return text == "<none>" ? std::nullopt : std::optional(text);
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
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(readEarlier(root / "now.conf", "named.snap/" + nameOf(i)), texts[i]) << nameOf(i);
}

// A line that a person wrote reads as the earlier copies read it, so that a file kept by hand means what it
// meant before: the baud rate of "baud=7 ; 19200" is 7.
TEST(SettingsStore, EveryValueReadsAsTheEarlierCopiesReadIt)
{
    const struct {
        std::string_view line;
        std::optional<std::string_view> text;
    } cases[] = {
        {"7 ; 19200", "7"},
        {"3;7 bits", "3"},
        {"k;9Zq#77", "k"},
        {"\"a;b\" ; both", "a;b"},
        {"a\\;b", "ab"},
        {"# no comment", "# no comment"},
        {"C:\\dir", "C:ir"},
        {"C:\\\\dir", "C:\\dir"},
        {"\\tab", "\tab"},
        {"\\x41\\101", "AA"},
        {"pa\"ss", "pass"},
        {"\"abc", "abc"},
        {"ab  \\", "ab  "},
        {"  a , b ,c  ", "a,b,c"},
        {"\" a , b \"", " a , b "},
        {"a,@@b", "a,@b"},
        {"a,@b", ""},
        {"@@x", "@x"},
        {"@String(a,b)", ""},
        {"@ByteArray(xy)", "xy"},
        {"@Rect(1 2 3 4)", ""},
        {"@Rect(1 2)", "@Rect(1 2)"},
        {"@Invalid()", {}},
        {"@Variant(x)", {}},
        {"caf\xC3\xA9", "caf\xE9"},
        {"\"\"", ""},
        {"", ""},
    };
    for (const auto& [line, text] : cases) {
        SCOPED_TRACE(line);
        const TemporaryFolder root;
        EXPECT_EQ(readNow(root / "now.conf", line), text);
        EXPECT_EQ(readEarlier(root / "now.conf", "settings/value"), text) << "as the earlier copies read it";

        // A value never runs on into the next line, as a quote or a backslash left open at its end once made
        // it.
        SettingsStore store(root.write("store.conf", concat("[settings]\nvalue=", line, "\nnext=2\n")));
        EXPECT_EQ(store.section().get("value", "<none>"), text.value_or("<none>"));
        EXPECT_EQ(store.section().get("next"), "2");
    }
}

TEST(SettingsStore, AnyLineReadsAsTheEarlierCopiesReadIt)
{
    // Pieces that mean something to the grammar, and whole characters of UTF-8, which no escape may part.
    const std::string_view pieces[] = {"\\",
                                       "\"",
                                       ";",
                                       ",",
                                       "@",
                                       " ",
                                       "\t",
                                       "x",
                                       "0",
                                       "7",
                                       "f",
                                       "A",
                                       "(",
                                       ")",
                                       "=",
                                       " \xC3\xA9",
                                       " \xE2\x82\xAC",
                                       "\\x",
                                       "@@",
                                       "\\0",
                                       "@String("};
    std::mt19937 dice(37);
    const TemporaryFolder root;
    for (int made = 0; made < 1000; ++made) {
        std::string line;
        for (auto count = dice() % 12; count > 0; --count)
            line += pieces[dice() % std::size(pieces)];
        SCOPED_TRACE(line);
        // The earlier copies kept what they had read of a file, so each is another.
        const auto path = root / concat("now", std::to_string(made), ".conf");
        const auto now = readNow(path, line);
        ASSERT_EQ(now, readEarlier(path, "settings/value"));
    }
}

// A byte that is not UTF-8 stands for itself, wherever it is; in a value that nothing writes it lets the
// value be read as nothing.
TEST(SettingsStore, NoByteIsLostAtTheEndOfAValue)
{
    const std::string_view lines[] = {"caf\xE9",
                                      "Pass\xE9",
                                      "abc\xE2\x82",
                                      "key \xE9",
                                      "a\xE9"
                                      "b",
                                      "\xFF"};
    for (const auto line : lines) {
        SCOPED_TRACE(line);
        const TemporaryFolder root;
        SettingsStore store(root.write("store.conf", concat("[settings]\nvalue=", line, " ; comment\n")));
        EXPECT_EQ(store.section().get("value"), line);
        const auto written = store.section().getAsWritten("value", "none");
        EXPECT_EQ(written.fault, Fault::NotUtf8);
        EXPECT_EQ(written.text, "");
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

TEST(SettingsStore, AWriteChangesOnlyTheValuesThatItChanges)
{
    const TemporaryFolder root;
    const std::string byHand =
        "; kept by hand\r\n[Settings]\r\ndefaultpassword=k;9Zq#77\r\nstartupmac=C:\\\\dir ; mine\r\n"
        "odd line\r\nqueue= \"3000\"\r\nbaud=7 ; 19200\r\n\r\n[User]\r\nMyVal=42";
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
    store.section("User").save("Third", "y");
    store.flush();
    EXPECT_EQ(
        root.read("store.conf"),
        "; kept by hand\r\n[Settings]\r\ndefaultpassword=k;9Zq#77\r\nstartupmac=C:\\\\dir ; mine\r\nodd "
        "line\r\nqueue= \"3000\"\r\nbaud=\"a;b\" ; 19200\r\n\r\n[User]\r\nMyVal=43\r\nother=x\r\nthird=y\r\n"
        "\r\n[buttons]\r\ncap0=New Plot\r\n");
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

    // A save is weighed against the file as it stands, not as this copy last saw it.
    second.section().save("Port", "5");
    second.flush();
    first.section().save("Port", "4");
    first.flush();
    EXPECT_EQ(SettingsStore(root / "store.conf").section().get("Port"), "4");
}

// The store never writes over a file that it would not read, nor one that it would not read again.
TEST(SettingsStore, ASaveLeavesAFileSpoiltSinceAsItIsAndKeepsWhatItHolds)
{
    const std::string content = "[settings]\nport=3\n[mine]\nnote=kept by hand\n";
    const struct {
        std::string_view what;
        std::string spoilt;
        std::string_view reason;
    } cases[] = {
        {"an unclosed section", content + "[todo\n", "it is not laid out as settings are"},
        {"a NUL", content + std::string("; \0\n", 4), "it holds no text"},
        {"5 MiB of comment", content + "; " + std::string(5 << 20, 'x') + "\n", "larger than 4 MiB"},
    };
    for (const auto& [what, spoilt, reason] : cases) {
        SCOPED_TRACE(what);
        const TemporaryFolder root;
        SettingsStore store(root.write("store.conf", content));
        int told = 0;
        store.heldBack.changed.connect([&] { ++told; });
        root.write("store.conf", spoilt);
        store.section().save("Port", "4");
        EXPECT_THAT([&] { store.flush(); }, testing::Throws<Error>());
        store.section().save("Baud", "5");
        EXPECT_THAT([&] { store.flush(); }, testing::Throws<Error>());
        EXPECT_EQ(root.read("store.conf"), spoilt);
        EXPECT_THAT(*store.heldBack,
                    testing::AllOf(testing::HasSubstr(root / "store.conf"), testing::HasSubstr(reason)));
        EXPECT_EQ(told, 1) << "it is said once";
        EXPECT_EQ(store.section().get("Port"), "4");

        // Once it can be read again, what was held goes on top of what the user wrote meanwhile.
        root.write("store.conf", content + "[more]\nx=1\n");
        store.flush();
        EXPECT_EQ(*store.heldBack, "");
        EXPECT_EQ(root.read("store.conf"),
                  "[settings]\nport=4\nbaud=5\n[mine]\nnote=kept by hand\n[more]\nx=1\n");
    }
}

// Another copy of the program may grow the file so that what this one holds no longer fits.
TEST(SettingsStore, ASaveThatAFileGrownSinceHasNoRoomForIsHeldBackAndSaid)
{
    const TemporaryFolder root;
    const std::string content = "[settings]\nport=3\n";
    SettingsStore store(root.write("store.conf", content));
    store.section().save("Note", std::string(600'000, 'n'));
    const std::string grown = content + "; " + std::string(3'800'000, 'x') + "\n";
    root.write("store.conf", grown);
    EXPECT_THAT([&] { store.flush(); }, testing::Throws<Error>());
    EXPECT_EQ(root.read("store.conf"), grown);
    EXPECT_THAT(*store.heldBack,
                testing::AllOf(testing::HasSubstr(root / "store.conf"), testing::HasSubstr("4 MiB")));

    root.write("store.conf", content);
    store.flush();
    EXPECT_EQ(*store.heldBack, "");
    EXPECT_EQ(SettingsStore(root / "store.conf").section().get("Note").size(), 600'000u);
}

TEST(SettingsStore, AValueThatWouldTakeTheFilePastItsLimitIsNotSaved)
{
    const TemporaryFolder root;
    SettingsStore store(root / "store.conf");
    std::vector<std::string> refusals;
    store.refused.connect([&](std::string_view why) { refusals.emplace_back(why); });
    const std::string large(1'000'000, 'x');
    for (int i = 0; i < 5; ++i)
        store.section("User").save("big" + std::to_string(i), large);
    store.flush();
    EXPECT_THAT(refusals, testing::ElementsAre(testing::HasSubstr("big4")));
    EXPECT_EQ(store.section("User").get("big4", "none"), "none");

    SettingsStore later(root / "store.conf");
    EXPECT_EQ(later.leftAlone(), "");
    EXPECT_EQ(later.section("User").get("big3"), large);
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
