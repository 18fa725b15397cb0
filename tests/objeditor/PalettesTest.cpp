#include "macro/Operators.h"
#include "objeditor/EditorBench.h"
#include "objeditor/PictureBox.h"

#include <QClipboard>

namespace orvandel {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

std::string clipboard()
{
    return QApplication::clipboard()->text().toStdString();
}

std::vector<std::string> namesIn(std::string_view file)
{
    const std::string content = readFile(concat(builtProgramFolder(), '/', file));
    std::vector<std::string> names;
    for (const auto line : splitLines(content))
        names.emplace_back(before(line, ':'));
    return names;
}

TEST_F(ObjectEditing, TheShippedListsNameAllThatTheProgramKnows)
{
    const auto instructions = namesIn("control.txt");
    for (const auto& keyword : state().instructions.keywords())
        EXPECT_THAT(instructions, Contains(keyword)) << keyword;
    for (const auto& name : instructions) {
        const auto keyword = before(name, ' ');
        EXPECT_TRUE(state().instructions.find(keyword) || keyword.starts_with('^') || keyword == "HISD")
            << name;
    }

    const auto values = namesIn("macvalues.txt");
    for (const auto& name : state().values.keywords())
        EXPECT_THAT(values, Contains(name)) << name;

    for (const auto& form : namesIn("math.txt")) {
        const auto word = ParseData(form)[1];
        EXPECT_TRUE(findOperation(word) || compare({.A = "a", .B = "b"}, word)) << form;
    }
}

TEST_F(ObjectEditing, AClickOnANameDescribesAndCopiesIt)
{
    folder.write("macvalues.txt", "no colon\r\nAMAX:The top, at 1:1\r\n");
    folder.write("control.txt", "SEND:Sends\n");
    auto& names = child<QListWidget>(editor(), "lstValue");
    EXPECT_EQ(names.count(), 1);
    clickEntry("lstValue", "AMAX");
    EXPECT_EQ(codeBox("txtValInst").toPlainText(), "The top, at 1:1");
    EXPECT_EQ(clipboard(), "(AMAX)");

    press("optList2");
    clickEntry("lstValue", "SEND");
    EXPECT_EQ(clipboard(), "!SEND");
    for (const auto* withoutFile : {"optList1", "optList3"}) {
        press(withoutFile);
        EXPECT_EQ(names.count(), 0);
    }
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
}

TEST_F(ObjectEditing, AClickOnAMediaFilePreviewsAndCopiesIt)
{
    picture("Media/lamp.bmp", Qt::red);
    folder.write("Media/broken.jpg", "x");
    const std::string log = folder.write("Data/run.txt", "x");
    clickEntry("File1", "lamp.bmp");
    EXPECT_EQ(child<PictureBox>(editor(), "PicImage").picture().pixelColor(0, 0), Qt::red);
    clickEntry("File1", "broken.jpg");
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("An error occurred loading the file"));
    EXPECT_EQ(clipboard(), "lamp.bmp");

    press("Command3");
    clickEntry("File1", "run.txt");
    EXPECT_EQ(clipboard(), log);
}

TEST_F(ObjectEditing, TheConfigTabSizesAndClearsThePanel)
{
    send("!POBJ oButton.B=10,70\r!PPER 60,90");
    EXPECT_EQ(box("txtPPERX").text(), "60");
    type(box("txtPPERY"), "75");
    press("cmdPPER");
    EXPECT_EQ(*state().windowOptions.plotPerY, 75);

    press("cmdDelPOBJ");
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("Clear all Plot Objects?"));
    EXPECT_EQ(app().objects.objTable.objCount(), 1u);
    prompts.answers = {Answer::Yes};
    press("cmdDelPOBJ");
    EXPECT_EQ(app().objects.objTable.objCount(), 0u);
    EXPECT_EQ(box("txtPPERX").text(), "100");
}

} // namespace

} // namespace orvandel
