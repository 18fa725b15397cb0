#include "app/Application.h"
#include "support/Keys.h"
#include "support/Program.h"
#include "support/Widgets.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace orvandel {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class DefinedButtons : public Program {
protected:
    MacroButtons& buttons() { return app().macroEditor.buttons; }
    QAction& menuItem(int n) { return child<QAction>(app().mainWindow, QString("mnuMacButtonRun%1").arg(n)); }
    QPushButton& onPage(const char* name) { return child<QPushButton>(app().optionsWindow, name); }

    void press(int n)
    {
        menuItem(n).trigger();
        settle();
    }

    void click(const char* name)
    {
        onPage(name).click();
        settle();
    }
};

TEST_F(DefinedButtons, AnInstructionDefinesOneAndItsCodeIsSubstitutedWhenItRuns)
{
    const auto before = buttons().definitions();
    send("!BUTC 13,x,y\r!BUTC -1,x,y\r!BUTC 7");
    EXPECT_EQ(takeLog().size(), 3u);
    EXPECT_EQ(buttons().definitions(), before);

    send("!SETD 0,7\r!BUTC (DATAVAL0),Up & Go,!SEND a,(DATAVAL0)(CR)!SEND b\r!SETD 0,9");
    EXPECT_EQ(menuItem(7).text(), "Up && Go");
    EXPECT_EQ(onPage("cmdMacButton7").text(), "Up && Go");
    press(7);
    click("cmdMacButton7");
    EXPECT_EQ(takeSent(), "a,9\rb\ra,9\rb");
}

TEST_F(DefinedButtons, OutliveTheProgramOnlyAsTheDefault)
{
    send("!BUTC 0,Kept,!SEND 1");
    prompts.answers = {Answer::Yes, Answer::Yes};
    click("cmdDefSet");
    send("!BUTC 0,Undone,");
    click("cmdDefLoad");
    EXPECT_EQ(menuItem(0).text(), "Kept");
    send("!BUTC 1,Lost,");

    restart();
    EXPECT_THAT(buttons().definitions(),
                StartsWith("!BUTC  0,Kept,!SEND 1\r\n!BUTC  1,Reset Plot,!RSET\r\n"));
}

TEST_F(DefinedButtons, AreSavedToAndLoadedFromFiles)
{
    const auto saved = buttons().definitions();
    prompts.files = {folder / "no/folder.btn", elsewhere / "mine.btn", elsewhere / "mine.btn"};
    click("cmdSetButtons");
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("An unspecified error occured."));
    click("cmdSetButtons");

    folder.write("Macro/demo.btn", "!BUTC 1,One,\n!BUTC 2,Two,!SEND 2");
    send("!BUTL Demo.BTN\r!SEND next");
    press(2);
    EXPECT_EQ(takeSent(), "next\r2");

    click("cmdStandard");
    EXPECT_EQ(buttons().definitions(), saved);
    send("!BUTL nothing");
    EXPECT_THAT(takeLog(),
                ElementsAre(HasSubstr("Button file does not exist " + folder / "Macro/NOTHING.btn")));
}

TEST_F(DefinedButtons, TheDialogRefusesACommaInTheCaption)
{
    onPage("cmdMacButton8").customContextMenuRequested({});
    auto& dialog = child<QDialog>(app().optionsWindow, "frmMacButton");
    child<QLineEdit>(dialog, "txtCode").setText("!SEND a,b\n!SEND c");
    child<QLineEdit>(dialog, "txtCaption").setText("a, b");
    click("cmdOK");
    ASSERT_EQ(menuItem(8).text(), "Empty");

    child<QLineEdit>(dialog, "txtCaption").setText("a b");
    click("cmdOK");
    EXPECT_THAT(buttons().definitions(), HasSubstr("!BUTC  8,a b,!SEND a,b(CR)!SEND c\r\n"));
}

TEST_F(DefinedButtons, ACaptionLessButtonShowsItsNumberInTheMenuAndOnThePage)
{
    send("!BUTC 3,,!SEND three\r!BUTC 12,  ,!SEND twelve\r!BUTC 4,Four,");
    for (const auto& [n, shown] : {std::pair(3, "3"), {12, "12"}, {4, "Four"}}) {
        EXPECT_EQ(menuItem(n).text(), shown);
        EXPECT_EQ(onPage(qPrintable(QString("cmdMacButton%1").arg(n))).text(), shown);
    }
    press(3);
    EXPECT_EQ(takeSent(), "three");
    send("!BUTC 3,Back,");
    EXPECT_EQ(menuItem(3).text(), "Back");
    EXPECT_EQ(onPage("cmdMacButton3").text(), "Back");
}

TEST_F(DefinedButtons, TheDialogTakesOnlyCharactersThatAButtonFileCanHold)
{
    onPage("cmdMacButton5").customContextMenuRequested({});
    auto& dialog = child<QDialog>(app().optionsWindow, "frmMacButton");
    for (const char* name : {"txtCaption", "txtCode"}) {
        auto& box = child<QLineEdit>(dialog, name);
        box.clear();
        typeCharacters(box, "\u00C0 \u20AC5");
        EXPECT_EQ(box.text(), "\u00C0 5") << name;
    }
    click("cmdOK");
    EXPECT_THAT(buttons().definitions(), HasSubstr("!BUTC  5,\xC0 5,\xC0 5\r\n"));
}

TEST_F(DefinedButtons, EveryShippedButtonWorks)
{
    folder.ship("Macro");
    for (const auto& [loader, first] :
         {std::pair{10, "Log Data On"}, {11, "Span 0 to 255 (8 bits)"}, {9, "New Plot"}}) {
        press(loader);
        EXPECT_EQ(menuItem(0).text(), first);
        for (int n = 0; n < 9; ++n) {
            press(n);
            EXPECT_THAT(takeLog(), IsEmpty()) << first << ' ' << n;
        }
    }

    queue("!RSET\r!SPAN -60,60");
    press(12);
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_EQ(state().history.DatPointer(), 5u * 3);
    for (int channel = 0; channel < 3; ++channel) {
        const double value = app().macros.values.macValues("AINVAL" + std::to_string(channel)).number();
        EXPECT_NEAR(value, 40 * (channel - 1), 10.001);
    }
}

} // namespace orvandel
