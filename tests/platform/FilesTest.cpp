#include "support/Files.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {

namespace fs = std::filesystem;

TEST(Paths, ComponentsMatchExactlyFirstThenInAnyCase)
{
    const TemporaryFolder root;
    root.write("data/Run.txt", "");
    root.write("data/run.txt", "");
    fs::create_symlink("../outside/new.txt", root / "data/link");
    fs::create_symlink("loop", root / "loop");
    const ProgramFolder folder(root.path());

    EXPECT_FALSE(root.has("Data"));
    EXPECT_TRUE(root.has("Macro"));
    const std::pair<std::string, std::string> cases[] = {
        {"run.txt", "data/run.txt"},
        {" RUN.TXT ", "data/Run.txt"},
        {"..\\MACRO\\.\\New.vqm", "Macro/New.vqm"},
        {upper(root / "data\\run.txt"), "data/Run.txt"},
        {"LINK", "outside/new.txt"},
        {"../loop", "loop"},
        {std::string("a.sh\0.txt", 9), "data/a.sh"},
        {"gr\xFCn", "data/gr\xC3\xBCn"},
    };
    for (const auto& [name, path] : cases)
        EXPECT_EQ(folder.data(name), root / path) << name;
    EXPECT_FALSE(liesIn("/a/data2/x", "/a/data"));
}

TEST(TextFile, AllLineEndsReadAlike)
{
    EXPECT_THAT(splitLines("a\r\nb\rc\n\nd\r\n"), testing::ElementsAre("a", "b", "c", "", "d"));
    EXPECT_EQ(withLineEnds("a\nb\r\n", "\r"), "a\rb\r");
}

TEST(TextFile, OnlyRegularFilesAreOpened)
{
    const TemporaryFolder root;
    mkfifo((root / "pipe").c_str(), 0600);
    EXPECT_THROW(readFile(root / "pipe"), Error);
    EXPECT_THROW(appendToFile(root / "pipe", "x"), Error);
    EXPECT_THROW(writeFile("/dev/null", "x"), Error);
    EXPECT_THROW(readFile(root / "missing"), Error);
}

TEST(TextFile, ALinkLeadsToItsFileWhichKeepsItsPermissions)
{
    const TemporaryFolder root;
    const auto real = root.write("real.txt", "old");
    chmod(real.c_str(), 0640);
    fs::create_symlink("real.txt", root / "link.txt");
    fs::create_symlink("pipe", root / "to-pipe");
    mkfifo((root / "pipe").c_str(), 0600);

    EXPECT_EQ(readFile(root / "link.txt"), "old");
    writeFile(root / "link.txt", "new");
    appendToFile(root / "link.txt", "+");
    EXPECT_EQ(root.read("real.txt"), "new+");
    EXPECT_TRUE(fs::is_symlink(root / "link.txt"));
    EXPECT_EQ(fs::status(real).permissions(), fs::perms(0640));
    EXPECT_THROW(readFile(root / "to-pipe"), Error);
}

TEST(SettingsStore, KeepsAnyTextPrivatelyUnderNamesOfAnyCase)
{
    const TemporaryFolder root;
    const std::string text = "@Variant( a,\"b\";\r\xE9 ";
    SettingsStore(root / "new/store.conf").section().save("RTS_On", text);

    EXPECT_EQ(SettingsStore(root / "new/store.conf").section("SETTINGS").get("rts_on"), text);
    EXPECT_EQ(fs::status(root / "new/store.conf").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SettingsStore, OnlyAFileOfItsOwnUserIsMadePrivate)
{
    const TemporaryFolder root;
    const auto own = root.write("own.conf", "[settings]\nport=3\n");
    const auto others = root.write("others.conf", "[settings]\nport=4\n");
    fs::permissions(own, fs::perms(0644));
    fs::permissions(others, fs::perms(0644));
    ASSERT_EQ(chown(others.c_str(), 4242, 4242), 0);

    EXPECT_EQ(SettingsStore(own).section().get("Port"), "3");
    EXPECT_EQ(SettingsStore(others).section().get("Port"), "4");
    EXPECT_EQ(fs::status(own).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(others).permissions(), fs::perms(0644));
}

TEST(SettingsStore, AModeIsOnlyNarrowedAndAFileThatMayNotBeWrittenIsOnlyRead)
{
    struct Case {
        int mode;
        uid_t owner;
        int modeAfter;
        /// Empty where the file is written.
        std::string_view report;
    };
    const auto own = geteuid();
    const Case cases[] = {
        {0644, own, 0600, ""},
        {0604, own, 0600, ""},
        {0700, own, 0700, ""},
        {0600, own, 0600, ""},
        {0400, own, 0400, "cannot be written (it is read-only)"},
        {0444, own, 0444, "cannot be written (it is read-only)"},
        {0644, 1234, 0644, "cannot be written (it belongs to another user)"},
        {0666, 1234, 0666, "cannot be written (it belongs to another user)"},
    };
    const std::string content = "; kept by hand\n[settings]\nport=3\n";
    for (const auto& [mode, owner, modeAfter, report] : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << mode << " of " << std::dec << owner);
        const TemporaryFolder root;
        const auto path = root.write("store.conf", content);
        fs::permissions(path, fs::perms(mode));
        ASSERT_EQ(chown(path.c_str(), owner, 2345), 0);
        {
            SettingsStore store(path);
            EXPECT_EQ(store.section().get("Port"), "3");
            store.section().save("Port", "5");
            EXPECT_EQ(store.section().get("Port"), "5") << "what is set holds for this run";
            EXPECT_NO_THROW(store.flush());
            if (report.empty()) {
                EXPECT_EQ(store.leftAlone(), "");
            } else {
                EXPECT_THAT(store.leftAlone(),
                            testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(report),
                                           testing::HasSubstr("nothing set in this run is kept")));
            }
        }
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(modeAfter));
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, owner);
        EXPECT_EQ(status.st_gid, 2345u) << "a file written keeps its group";
        EXPECT_EQ(readFile(path) == content, !report.empty()) << readFile(path);
    }
}

TEST(SettingsStore, ASaveFailsOnlyWhenItsOwnWriteDoes)
{
    const TemporaryFolder root;
    SettingsStore store(root / "store.conf");
    store.section().save("Port", "3");
    {
        const FullDisk full(4);
        EXPECT_THROW(store.flush(), Error);
    }
    store.section().save("Baud", "5");
    EXPECT_NO_THROW(store.flush());
    EXPECT_THAT(root.read("store.conf"),
                testing::AllOf(testing::HasSubstr("port=3"), testing::HasSubstr("baud=5")));
}

TEST(SettingsStore, NamesFromOutsideReachNoOtherSection)
{
    const TemporaryFolder root;
    SettingsStore store(root / "store.conf");
    store.section().save("startupmac", "mine");
    for (const auto* section : {"Settings", "", "/", "../Settings", "\\Settings"}) {
        for (const auto* name : {"startupmac", "Settings/startupmac", "../Settings/startupmac"}) {
            EXPECT_EQ(store.foreignSection(section).get(name), "") << section << ' ' << name;
            store.foreignSection(section).save(name, "theirs");
        }
    }
    EXPECT_EQ(store.section().get("startupmac"), "mine");
}

} // namespace orvandel
