#include "support/Program.h"

namespace orvandel {
namespace {

using namespace testing;

using Template = Program;

TEST_F(Template, IsFilledWithCurrentValuesAndReceivedTextIsNoMarkup)
{
    folder.write("Macro/Page.htm", "<b>(MESSAGE)</b>\\n[1,+,2]");
    send("<script>a&b\r!TMPL Page.htm\r!TMPL Page.htm, Out.TXT");
    EXPECT_EQ(folder.read("Data/page.htm"), "<b>&lt;script&gt;a&amp;b</b><BR>3\r\n");
    EXPECT_EQ(folder.read("Data/out.txt"), "<b><script>a&b</b>\r\n3\r\n");
}

TEST_F(Template, AFailureWritesNothing)
{
    const auto own = folder.write("Macro/own.txt", "(TITLE)");
    folder.write("Macro/bad.txt", "[1,/,0]");
    folder.write("Data/bad.txt", "earlier");
    send("!TMPL " + own + "\r!TMPL bad.txt\r!TMPL missing.txt\r!TMPL own.txt,run.exe\r!TMPL own.txt,out/");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("its own output"), _, HasSubstr("File not found: "),
                                       HasSubstr("Not a file name")));
    EXPECT_EQ(folder.read("Macro/own.txt"), "(TITLE)");
    EXPECT_EQ(folder.read("Data/bad.txt"), "earlier");
    EXPECT_FALSE(folder.has("Data/run.exe"));
    EXPECT_FALSE(folder.has("Data/out"));
}

TEST_F(Template, AnOutputOutsideIsAskedAboutOnce)
{
    folder.write("Macro/page.htm", "(TITLE)");
    const auto outside = elsewhere / "page.htm";
    send(concat("!TMPL page.htm,", outside));
    EXPECT_THAT(prompts.takeTexts(), ElementsAre(HasSubstr("outside the macro directory")));
    EXPECT_FALSE(elsewhere.has("page.htm"));

    prompts.answers = {Answer::Yes};
    send(concat("!TITL One\r!TMPL page.htm,", outside, "\r!TITL Two\r!TMPL page.htm,", outside));
    EXPECT_THAT(prompts.takeTexts(), SizeIs(1));
    EXPECT_EQ(elsewhere.read("page.htm"), " Two\r\n");
}

} // namespace
} // namespace orvandel
