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

    send("!APPA PAGE.HTM\r!APPA absent.htm\r!APPA start.desktop\r!APPA tool");
    EXPECT_THAT(shell.opened, ElementsAre(page));
    EXPECT_THAT(takeLog(), ElementsAre(EndsWith("Could not find file for !APPA  absent.htm"),
                                       EndsWith("start.desktop"), EndsWith("tool")));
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
