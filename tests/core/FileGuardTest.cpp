#include "app/Application.h"
#include "support/Program.h"

#include <filesystem>

namespace orvandel {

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
    for (const std::string& name :
         std::vector<std::string>{"x.Dll ", "x.so", "x.desktop", "a*", "harmless.txt", "../orvandelv3",
                                  "../controls/x.htm", elsewhere / "settings.conf"}) {
        EXPECT_FALSE(app().guard.CheckKill(name));
        EXPECT_THAT(prompts.takeTexts(), ElementsAre(HasSubstr("Access denied"))) << name;
    }
    for (const std::string& name :
         std::vector<std::string>{"../../x", "away/x", "/x", folder.path() + "2/x"}) {
        EXPECT_FALSE(app().guard.CheckKill(name));
        EXPECT_EQ(prompts.boxes.at(0).defaultAnswer, Answer::No);
        EXPECT_THAT(prompts.takeTexts(), ElementsAre(HasSubstr("Allow access?"))) << name;
    }
    EXPECT_THROW(app().guard.readable(elsewhere / "settings.conf"), Error);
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
