#include "support/Program.h"

#include <QFile>

#include <X11/keysym.h>

namespace orvandel {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pair;

TEST_F(Program, AProgramStartsOnlyWithConsentAndWithoutAShell)
{
    send("!APPE editor\r!APPS a");
    EXPECT_EQ(prompts.boxes.at(0).defaultAnswer, Answer::No);
    EXPECT_THAT(takeLog(), ElementsAre(EndsWith("Application not open")));

    prompts.answers = {Answer::Yes};
    send("!APPE editor \"my file\";rm $HOME\r!APPS a");
    EXPECT_THAT(shell.started, ElementsAre(ElementsAre("editor", "my file;rm", "$HOME")));
    EXPECT_THAT(shell.typed, ElementsAre(Pair(1, ElementsAre(Keystroke{' '}, Keystroke{'a'}))));
}

TEST_F(Program, OnlyDocumentsAreOpened)
{
    state().security.mnuReqApp = false;
    const auto page = folder.write("Data/page.htm", "");
    folder.write("Data/start.desktop", "");
    QFile::setPermissions(QString::fromStdString(folder.write("Data/tool", "")),
                          QFile::ReadOwner | QFile::ExeOwner);

    const auto table = folder.write("Data/table.csv", "1,2\n");
    send("!APPA PAGE.HTM\r!APPA absent.htm\r!APPA start.desktop\r!APPA tool\r!APPA table.csv");
    EXPECT_THAT(shell.opened, ElementsAre(page, table));
    EXPECT_THAT(takeLog(), ElementsAre(EndsWith("Could not find file for !APPA  absent.htm"),
                                       EndsWith("start.desktop"), EndsWith("tool")));

    // Programs that the desktop would hand to an interpreter or an emulator, by name or by content.
    const std::pair<std::string_view, std::string_view> programs[] = {
        {"app.jar", "PK\x03\x04"},
        {"setup.msi", ""},
        {"run.bat", "echo"},
        {"job.py", "print(1)"},
        {"start.sh", "ls"},
        {"image.dat", "\x7f"
                      "ELF\x02\x01\x01"},
        {"script", "#!/bin/sh\nls\n"},
    };
    for (const auto& [name, content] : programs) {
        folder.write(concat("Data/", name), content);
        send(concat("!APPA ", name));
        EXPECT_THAT(takeLog(), ElementsAre(concat(">14:05:00 Access denied for !APPA  ", name))) << name;
    }
    EXPECT_EQ(shell.opened.size(), 2u);
    EXPECT_THAT(prompts.boxes, IsEmpty());
}

TEST(Keystrokes, ModifiersHoldForOneKeyOrGroup)
{
    const std::vector<Keystroke> expected = {
        {'a', Keystroke::Control | Keystroke::Shift},
        {'b'},
        {'c', Keystroke::Alt},
        {XK_F4, Keystroke::Alt},
        {XK_Left},
        {XK_Left},
        {'+'},
        {'}'},
        {XK_Return},
    };
    EXPECT_EQ(parseKeystrokes("^+ab%(c{F4}){left 2}{+}{}}~"), expected);
    for (const auto keys : {"{TAB", "{}", "{NOKEY}", "{F17}", "{a -1}", "{a 2000}b"})
        EXPECT_THROW(parseKeystrokes(keys), Error) << keys;
}

} // namespace orvandel
