#include "app/Application.h"
#include "support/Program.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include <fcntl.h>
#include <stdio.h>

namespace orvandel {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(Program, GuardJudgesWhereANameReallyLeads)
{
    std::filesystem::create_symlink(elsewhere.path(), folder / "Data/away");
    std::filesystem::create_symlink("run.sh", folder / "Data/harmless.txt");

    for (const auto* name : {"a", "run.exe.txt", "..\\Macro\\x.vqm"}) {
        EXPECT_EQ(app().guard.CheckKill(name), app().folder.data(name));
        EXPECT_THAT(prompts.takeTexts(), IsEmpty()) << name;
    }
    for (const std::string& name : std::vector<std::string>{
             "x.Dll ", "x.so", "x.desktop", "a*", "harmless.txt", "../orvandelv3", "../controls/x.htm"}) {
        EXPECT_FALSE(app().guard.CheckKill(name));
        EXPECT_THAT(prompts.takeTexts(), ElementsAre(HasSubstr("Access denied"))) << name;
    }
    for (const std::string& name :
         std::vector<std::string>{"../../x", "away/x", "/x", folder.path() + "2/x"}) {
        EXPECT_FALSE(app().guard.CheckKill(name));
        EXPECT_EQ(prompts.boxes.at(0).defaultAnswer, Answer::No);
        EXPECT_THAT(prompts.takeTexts(), ElementsAre(HasSubstr("Allow access?"))) << name;
    }
}

/// What the folder of the settings holds, file by file.
static std::map<std::string, std::string> settingsOf(const TemporaryFolder& elsewhere)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(elsewhere / "settings"))
        if (entry.is_regular_file())
            files[entry.path()] =
                elsewhere.read(std::filesystem::relative(entry.path(), elsewhere.path()).native());
    return files;
}

TEST_F(Program, GuardRefusesEverySettingsFileWhateverTheAnswer)
{
    const auto gateway = elsewhere.write("settings/QvxServer.conf", "[settings]\nport=1\n");
    const auto fromData = std::filesystem::relative(gateway, folder / "Data").native();
    std::filesystem::create_symlink(elsewhere / "settings", folder / "Data/cfg");
    state().macroFiles.currentFile = state().macroFiles.openedByUser = gateway;

    for (const std::string& name : std::vector<std::string>{
             gateway, fromData, replaceAll(fromData, "/", "\\"), upper(fromData), "cfg/QvxServer.conf",
             "cfg/OrvandelV3.conf", "cfg/OrvandelV3.conf.lock", elsewhere / "settings/new/notes.txt"}) {
        prompts.answers = {Answer::Yes};
        EXPECT_FALSE(app().guard.CheckKill(name)) << name;
        EXPECT_THAT(prompts.takeTexts(), ElementsAre(HasSubstr("Access denied"))) << name;
        EXPECT_THROW(app().guard.readable(app().folder.data(name)), Error) << name;
    }
}

TEST_F(Program, NoInstructionWritesBesideTheSettings)
{
    const auto gateway = elsewhere.write("settings/QvxServer.conf", "[settings]\nport=1\n");
    const auto stem = elsewhere / "settings/QvxServer";
    const auto fromData = std::filesystem::relative(gateway, folder / "Data").native();
    folder.write("Macro/page.htm", "<p>(AMAX)</p>");
    const auto before = settingsOf(elsewhere);

    for (const std::string& lines : std::vector<std::string>{
             concat("!NAMD ", fromData, "\r!TSMP OFF\r!LOGR [settings]\r!LOGR defaultpassword=EVIL"),
             concat("!NAMD ", gateway, "\r!LIMD 1"),
             concat("!NAMD ", gateway, "\r!DELD"),
             concat("!NAMM ", gateway, "\r!SAVM ON\rdefaultpassword=EVIL\r!DELM"),
             concat("!TMPL page.htm,", gateway),
             concat("!APDT OFF\r!SAVP ", stem),
             concat("!SNAP ", stem),
         }) {
        prompts.answers = std::deque(8, Answer::Yes);
        send(lines);
        EXPECT_EQ(settingsOf(elsewhere), before) << lines;
        EXPECT_THAT(prompts.takeTexts(), Contains(HasSubstr("Access denied"))) << lines;
    }

    // The configuration dialog takes any name, and each instruction that writes to the log asks again.
    state().fileOptions.txtDatFileName = gateway;
    prompts.answers = std::deque(8, Answer::Yes);
    send("!SAVD ON\r5\r!LOGR defaultpassword=EVIL\r!LOGD x\r!LIMD 1\r!DELD");
    EXPECT_EQ(settingsOf(elsewhere), before);
    EXPECT_THAT(prompts.takeTexts(), Contains(HasSubstr("Access denied")));
}

/// Makes the program's settings file a link to `target`, as a user who keeps it elsewhere does.
static void keepSettingsIn(const TemporaryFolder& elsewhere, const std::string& target)
{
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    std::filesystem::remove(elsewhere / "settings/OrvandelV3.conf");
    std::filesystem::create_symlink(target, elsewhere / "settings/OrvandelV3.conf");
}

TEST_F(Program, GuardProtectsTheSettingsFolderWhereverTheSettingsFileLies)
{
    const auto own = elsewhere / "dotfiles/OrvandelV3.conf";
    keepSettingsIn(elsewhere, own);
    restart();
    const auto gateway = elsewhere.write("settings/QvxServer.conf", "[settings]\nport=1\n");
    const auto fromData = std::filesystem::relative(gateway, folder / "Data").native();
    const auto before = settingsOf(elsewhere);
    const auto ownBefore = elsewhere.read("dotfiles/OrvandelV3.conf");
    std::filesystem::create_hard_link(gateway, folder / "Data/gateway.txt");
    std::filesystem::create_hard_link(own, folder / "Data/own.txt");

    for (const std::string& lines : std::vector<std::string>{
             concat("!NAMD ", fromData, "\r!TSMP OFF\r!LOGR [settings]\r!LOGR defaultpassword=EVIL"),
             concat("!NAMD ", own, "\r!LOGR defaultpassword=EVIL"),
             "!NAMD gateway.txt\r!LOGR defaultpassword=EVIL",
             "!NAMD own.txt\r!LOGR defaultpassword=EVIL\r!LIMD 1",
             "!NAMM own.txt\r!SAVM ON\rdefaultpassword=EVIL\r!DELM",
         }) {
        prompts.answers = std::deque(8, Answer::Yes);
        send(lines);
        EXPECT_EQ(settingsOf(elsewhere), before) << lines;
        EXPECT_EQ(elsewhere.read("dotfiles/OrvandelV3.conf"), ownBefore) << lines;
        EXPECT_THAT(prompts.takeTexts(), Contains(HasSubstr("Access denied"))) << lines;
    }
    EXPECT_THROW(app().guard.readable(folder / "Data/gateway.txt"), Error);

    // Beside the settings file, where it really lies, is a folder like any other.
    prompts.answers = {Answer::Yes};
    send(concat("!NAMD ", elsewhere / "dotfiles/notes.txt", "\r!LOGR note"));
    EXPECT_EQ(elsewhere.read("dotfiles/notes.txt"), "note\r\n");
    EXPECT_THAT(prompts.takeTexts(), ElementsAre(HasSubstr("Allow access?")));
}

TEST_F(Program, ProgramFoldersWorkWhateverTheSettingsFileLinksTo)
{
    // A settings file kept in a folder that holds the program's own makes nothing else there a setting.
    keepSettingsIn(elsewhere, folder / "OrvandelV3.conf");
    restart();
    folder.write("Macro/boot.vqm", "Boot:\r!SEND booted\rEndMac\r");

    EXPECT_EQ(replyTo("!MACR boot.boot"), "booted");
    send("!NAMD run.txt\r!TSMP OFF\r!LOGR a");
    EXPECT_EQ(folder.read("Data/run.txt"), "a\r\n");
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
    EXPECT_FALSE(app().guard.CheckKill("../OrvandelV3.conf"));
}

TEST_F(Program, NothingDoneToANameAfterTheCheckLeadsToTheSettings)
{
    const auto gateway = elsewhere.write("settings/QvxServer.conf", "[settings]\nport=1\n");
    const auto before = settingsOf(elsewhere);
    using Swap = std::function<void(const std::string& out)>;
    const std::pair<std::string_view, Swap> swaps[] = {
        {"a link in the file's place",
         [&](const std::string& out) { std::filesystem::create_symlink(gateway, out + "/log.txt"); }},
        {"a second name of the settings in the file's place",
         [&](const std::string& out) { std::filesystem::create_hard_link(gateway, out + "/log.txt"); }},
        {"a link in the folder's place",
         [&](const std::string& out) {
             std::filesystem::remove_all(out);
             std::filesystem::create_symlink(elsewhere / "settings", out);
         }},
    };
    for (const auto& [swap, make] : swaps) {
        const auto out = folder.write(concat("Data/", swap, "/log.txt"), "");
        // The log stays open; once its file is gone, it opens the same path again.
        send(concat("!NAMD ", swap, "/log.txt\r!TSMP OFF\r!LOGD a"));
        ASSERT_EQ(folder.read(concat("Data/", swap, "/log.txt")), " a\r\n");
        std::filesystem::remove(out);
        make(std::filesystem::path(out).parent_path());
        send("!LOGR defaultpassword=EVIL");
        EXPECT_EQ(settingsOf(elsewhere), before) << swap;
        EXPECT_TRUE(app().files.logs.isHeldUp()) << swap;
        EXPECT_THAT(takeLog(), Contains(HasSubstr("Cannot write the log"))) << swap;
    }

    // A whole file is written beside its name and renamed into place: the folder is judged as it is opened.
    const auto path = app().guard.writable("out/page.htm");
    ASSERT_TRUE(path);
    std::filesystem::create_symlink(elsewhere / "settings", folder / "Data/out");
    EXPECT_THROW(writeFile(*path, "EVIL", app().guard), Error);
    EXPECT_THROW(readFile(folder / "Data/out/QvxServer.conf", app().guard), Error);
    EXPECT_EQ(settingsOf(elsewhere), before);
}

TEST_F(Program, NoWriteLandsOutsideThroughAFolderSwappedWithALinkMeanwhile)
{
    // Another program swaps "Data/sub" with a link to a folder outside, again and again, while the device
    // writes into it. A name judged inside must be written inside, or not at all.
    const auto out = elsewhere / "out";
    std::filesystem::create_directories(out);
    std::filesystem::create_directories(folder / "Data/sub");
    std::filesystem::create_symlink(out, folder / "Data/spare");
    folder.write("Macro/page.htm", "(TITLE)");
    std::atomic<bool> done = false;
    std::atomic<int> swaps = 0;
    std::thread swapper([&] {
        const auto sub = folder / "Data/sub";
        const auto spare = folder / "Data/spare";
        while (!done) {
            if (renameat2(AT_FDCWD, sub.c_str(), AT_FDCWD, spare.c_str(), RENAME_EXCHANGE) == 0)
                ++swaps;
        }
    });
    send("!APDT OFF\r!TSMP OFF");
    for (int i = 0; i < 150; ++i) {
        const auto n = std::to_string(i);
        send(concat("!SAVP sub/plot", n, "\r!NAMD sub/log", n, ".txt\r!LOGR line\r!TMPL page.htm,sub/page", n,
                    ".htm\r!LOGD x"));
        app().files.logs.flush();
    }
    done = true;
    swapper.join();
    prompts.takeTexts();
    takeLog();

    EXPECT_GT(swaps, 150);
    std::vector<std::string> outside;
    for (const auto& entry : std::filesystem::directory_iterator(out))
        outside.push_back(entry.path().filename());
    EXPECT_THAT(outside, IsEmpty());
}

TEST_F(Program, ANameJudgedInsideIsWrittenInsideWhateverIsDoneToItsWayAfterTheCheck)
{
    const auto out = elsewhere / "out";
    std::filesystem::create_directories(out);
    const auto swapFolder = [&] {
        std::filesystem::remove_all(folder / "Data/sub");
        std::filesystem::create_symlink(out, folder / "Data/sub");
    };
    using Write = std::function<void()>;
    const std::pair<std::string_view, Write> writes[] = {
        {"a name allowed, then a link in its folder's place",
         [&] {
             ASSERT_TRUE(app().guard.allows("sub/x.txt"));
             swapFolder();
             app().guard.writable("sub/x.txt");
         }},
        {"a path given, then a link in its folder's place",
         [&] {
             const auto path = app().guard.writable("sub/x.txt");
             swapFolder();
             writeFile(*path, "x", app().guard);
         }},
        {"a path given, then a link in the file's place",
         [&] {
             const auto path = app().guard.writable("sub/x.txt");
             std::filesystem::create_symlink(out + "/x.txt", *path);
             appendToFile(*path, "x", app().guard);
         }},
        {"a log open, then a link in its folder's place",
         [&] {
             send("!NAMD sub/x.txt\r!LOGD a");
             std::filesystem::remove(folder / "Data/sub/x.txt");
             swapFolder();
             send("!LOGR b");
             EXPECT_TRUE(app().files.logs.isHeldUp());
             throw Error(takeLog().at(0));
         }},
    };
    for (const auto& [write, make] : writes) {
        std::filesystem::remove_all(folder / "Data/sub");
        std::filesystem::create_directories(folder / "Data/sub");
        EXPECT_THROW(make(), Error) << write;
        EXPECT_TRUE(std::filesystem::is_empty(out)) << write;
        EXPECT_THAT(prompts.takeTexts(), IsEmpty()) << write;
    }

    // Where the user has allowed the way out, it is taken.
    swapFolder();
    prompts.answers = {Answer::Yes};
    ASSERT_TRUE(app().guard.allows("sub/x.txt"));
    writeFile(*app().guard.writable("sub/x.txt"), "x", app().guard);
    EXPECT_EQ(elsewhere.read("out/x.txt"), "x");
}

TEST_F(Program, GuardRefusesANameThatLeavesNoFileToWrite)
{
    folder.write("Data/old.txt/x", "");
    for (const std::string& name : std::vector<std::string>{"",
                                                            "  ",
                                                            ".",
                                                            "..",
                                                            " x/. ",
                                                            "sub/",
                                                            "sub\\",
                                                            "old.txt",
                                                            "../Macro",
                                                            {"\0a", 2},
                                                            elsewhere.path()}) {
        EXPECT_THROW(app().guard.CheckKill(name), Error) << '"' << name << '"';
        EXPECT_THROW(app().guard.writable(name), Error) << '"' << name << '"';
    }
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
    EXPECT_EQ(app().guard.CheckKill("a.b"), app().folder.data("a.b"));
}

TEST_F(Program, GuardTrustsAMacroFolderOnlyIfTheUserChoseIt)
{
    state().macroFiles.currentFile = upper(elsewhere.write("mine.vqm", ""));
    EXPECT_FALSE(app().guard.CheckKill(elsewhere / "x.txt"));
    state().macroFiles.openedByUser = elsewhere / "mine.vqm";
    EXPECT_TRUE(app().guard.CheckKill(elsewhere / "x.txt"));
}

TEST_F(Program, SecurityGoesOffOnlyWithConsent)
{
    send("!SECR OFF");
    EXPECT_FALSE(app().guard.CheckKill("/x"));
    prompts.answers = {Answer::Yes};
    send("!SECR OFF");
    EXPECT_TRUE(app().guard.CheckKill("/x"));
    EXPECT_FALSE(app().guard.CheckKill("/x.exe"));
}

} // namespace orvandel
