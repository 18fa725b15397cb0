#include "app/Application.h"
#include "objects/Panel.h"
#include "objects/hosting/PluginObject.h"
#include "objects/views/ObjectView.h"
#include "support/Program.h"
#include "support/Widgets.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <filesystem>

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Hosting : public Program {
protected:
    Hosting()
    {
        folder.ship("Controls");
        prompts.answers = {Answer::Yes};
    }

    ObjectTable& table() { return app().objects.objTable; }
};

TEST_F(Hosting, TheSecurityQuestionIsAskedUntilItHasHadAYes)
{
    prompts.answers = {Answer::No, Answer::Yes};
    send("!POBJ zembrit_obj.C1=10,90");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Object Error: ")));
    EXPECT_EQ(table().objCount(), 0);
    EXPECT_THROW(app().objects.plugIns.preview("Zembrit.ocx"), Error);

    send("!POBJ zembrit_obj.C1=10,90\r!POBJ Vistrel_OBJ.M=5,50,30,");
    EXPECT_THAT(prompts.takeTexts(), ElementsAre(HasSubstr("Use controls?"), HasSubstr("Use controls?")));
    ASSERT_EQ(table().objCount(), 2);
    EXPECT_EQ(table().at(1)->pType(), "POCX:ZEMBRIT_OBJ");
    EXPECT_EQ(table().at(1)->bounds(), QRectF(10, 10, 20, 90));
    EXPECT_EQ(table().at(2)->bounds(), QRectF(5, 50, 30, 10));
    EXPECT_TRUE(app().objects.plugIns.preview("Zembrit.ocx")->findChild<QWidget*>("cmdSet"));
}

TEST_F(Hosting, OnlyAModuleOfTheControlsFolderUnderItsOwnNameIsLoaded)
{
    folder.write("Controls/Junk.ocx", "no library");
    std::filesystem::copy(folder / "Controls/Vistrel.ocx", folder / "Controls/Renamed.ocx");
    std::filesystem::copy(folder / "Controls/Vistrel.ocx", elsewhere / "Vistrel.ocx");
    const std::pair<std::string, std::string_view> cases[] = {
        {"Junk", "Junk.ocx cannot be loaded: "},
        {"Renamed", "it has no class Renamed.Renamed_obj"},
        {elsewhere / "Vistrel", "in the Controls folder"},
    };
    for (const auto& [word, reason] : cases) {
        send(concat("!POBJ ", word, "_OBJ.X=1,2"));
        EXPECT_THAT(takeLog(), ElementsAre(HasSubstr(reason), HasSubstr("Object Error: "))) << word;
    }
    EXPECT_EQ(table().objCount(), 0);
}

TEST_F(Hosting, TheObjectLimitApplies)
{
    for (std::size_t i = 0; i < ObjectTable::capacity; ++i)
        queue("!POBJ oLabel.L=1,1");
    send("!POBJ Vistrel_OBJ.M=5,50");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Maximum number of objects")));
    EXPECT_EQ(table().objCount(), ObjectTable::capacity);
}

TEST_F(Hosting, FormulasOverIncomingValuesAnswerAndDraw)
{
    send("!POBJ Zembrit_OBJ.Calc1=80,100\r"
         "!POBJ Calc1.FUNC0=NONE | AINVAL0 | x | 1.8 | + | 32 | + | 0 | 1 | Fahr | 0\r"
         "!POBJ Calc1.FUNC1=IF | Fahr | > | 200 | Run Code | !SEND hot(CR)!SEND (Calc1.Fahr) | | | "
         "(CR)'!RAW!\r"
         "!POBJ Calc1.PLOT0=True | ! | NORMAL | Fahr | 5 | | | &h0000FF& | 2 | 13 | Trace | Main\r"
         "!POBJ oAnalog.Code=!POBJ Calc1=\r!PLOT ON");
    EXPECT_EQ(replyTo("20\r!SEND (Calc1.Fahr)"), "68");
    EXPECT_EQ(replyTo("100"), "hot\r212");
    EXPECT_EQ(replyTo("!SEND (AINVAL5)"), "212");
    EXPECT_THAT(takeLog(), IsEmpty());

    send("!POBJ Calc1.FUNC2=NONE | 1 | / | 0\r!POBJ Calc1=\r!POBJ Calc1.Colour=3");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Control FUNC2"), HasSubstr("function COLOUR not defined")));
}

TEST_F(Hosting, AMonitorRunsItsOwnCodeWhereverItStandsInTheTable)
{
    send("!POBJ oButton.First=1,1\r!POBJ Vistrel_OBJ.Oven=5,50,,,Oven,250,1,1\r!POBJ oButton.Last=1,1\r"
         "!POBJ Last.Code=!SEND wrong\r!POBJ Oven.Code=!SEND (ME)\r!POBJ First.Delete\r"
         "!POBJ Oven.Trigger=1\r!POBJ Oven.Trigger Interval=1\r!PLOT ON\r0,220");
    wait(1500ms);
    EXPECT_EQ(takeSent(), "Oven");
    EXPECT_EQ(replyTo("!SEND (Oven),(oven.max value)"), "220,250");

    send("!POBJ Oven.Delete");
    wait(5s);
    EXPECT_EQ(takeSent(), "");
}

TEST_F(Hosting, TheTimersOfControlsWaitWhileNoLineIsTaken)
{
    send("!POBJ Zembrit_OBJ.C1=80,100\r!POBJ C1.FUNC0=IF|1|=|1|Run Code|!SEND drawn|||(CR)'!RAW!\r"
         "!POBJ C1.Update=0 | 1 | 0.05 | 0\r!POBJ Vistrel_OBJ.M=5,50\r!POBJ M.Value=80\r"
         "!POBJ M.Trigger=1\r!POBJ M.Trigger Interval=1\r!POBJ M.Code=!SEND alarm\r!PLOT ON");
    takeSent();
    const auto count = [](const std::string& sent, std::string_view line) {
        return std::ranges::count(split(sent, "\r"), line);
    };

    std::size_t largest = 0;
    prompts.whileShown = [&] {
        for (int minute = 0; minute < 10; ++minute) {
            clock.advance(1min);
            largest = std::max(largest, state().rawdatain.size());
        }
    };
    send("TCPMsg:");
    const std::string sent = takeSent();
    EXPECT_LE(count(sent, "drawn"), 2) << "under the box";
    EXPECT_LE(count(sent, "alarm"), 2) << "under the box";
    EXPECT_LT(largest, 100u);

    wait(1s);
    const std::string later = takeSent();
    EXPECT_GE(count(later, "drawn"), 10);
    EXPECT_EQ(count(later, "alarm"), 1);
}

TEST_F(Hosting, TheUpdateVerbSetsTheRowOnlyInFullAndWithBars)
{
    send("!POBJ Zembrit_OBJ.C1=1,1\r!POBJ C1.update=0 | 1 | 2 | 0\r!POBJ C1.U=1|2");
    EXPECT_EQ(table().lookUp("C1.Update"), "0 | 1 | 2 | 0");
    EXPECT_EQ(table().at(1)->Update, "1|2");
    send("!POBJ C1.Update=7,8\r!POBJ Update");
    EXPECT_EQ(replyTo("!SEND (C1.PASSED1)"), "8");
}

TEST_F(Hosting, APropertyNamedLikeTheUpdateVerbIsSubstitutedAndAnUpdateTextIsNot)
{
    send("!POBJ Zembrit_OBJ.C1=1,1\r!POBJ C1.Update=0 | 1 | 2 | 0\r!POBJ oLabel.L=1,1");
    const Exchange cases[] = {
        {"!SEND (C1.Update)", "0 | 1 | 2 | 0"},
        {"!SEND (c1.update);(C1.FUNC0)", "0 | 1 | 2 | 0;SKIP | 0 | + | 0 | + | 0 | + | 0 | 3 | fName0 | 0"},
        {"!SEND (AMAX) (C1.Update)", "250 0 | 1 | 2 | 0"},
        {"!SEND (AMAX) L.Update", "(AMAX) L.Update"},
        {"!SEND (C1.Update) L.update=", "(C1.Update) L.update="},
    };
    for (const auto& [line, reply] : cases)
        EXPECT_EQ(replyTo(line), reply) << line;

    send("!POBJ L.Update=(C1.Update)\r!POBJ Update");
    EXPECT_EQ(table().at(2)->Update, "(C1.Update)");
    EXPECT_EQ(table().at(2)->Value, "0 | 1 | 2 | 0");
}

TEST_F(Hosting, ControlsWhoseNamesLieInsideOtherNamesStillAnswer)
{
    send("!POBJ Zembrit_OBJ.A=1,1\r!POBJ A.FUNC0=NONE | AINVAL0 | x | 2 |||||| Twice\r!PLOT "
         "ON\r21\r!POBJ A=");
    EXPECT_EQ(replyTo("!SEND (A.Twice)"), "42");

    for (int i = 0; i < 30; ++i)
        send("!POBJ Zembrit_OBJ.Val=1,1");
    EXPECT_EQ(replyTo("!SEND (Val)"), "Value");
}

TEST_F(Hosting, AnExactNameWinsOverALaterControlWhoseNameItContains)
{
    send("!POBJ Vistrel_OBJ.Obj10=5,50\r!POBJ oText.Obj11=1,1,9,9,box\r!POBJ Vistrel_OBJ.Obj1=5,50\r"
         "!POBJ Obj10.Text=ten\r!POBJ Obj1.Text=one");
    EXPECT_EQ(replyTo("!SEND (Obj10.Text),(Obj11),(Obj1.Text),(Obj12.Text)"), "ten,box,one,one");
}

TEST_F(Hosting, BothControlsComeBackFromASavedPlot)
{
    send("!POBJ Zembrit_OBJ.C1=80,100\r!POBJ C1.FUNC0=NONE|FUNC0|+|1||||||Count\r!POBJ C1.FUNC0=ABS\r"
         "!POBJ C1.FUNC1=IF|Count|=|2|Run Code|!SEND [1,+,1](CR)!SEND (C1.Count)|||(CR)'!RAW!\r"
         "!POBJ C1.PLOT6=||LINE|1|2|3|4\r!POBJ C1.PLOT6=True | @\r!POBJ C1.Update=0 | 1 | 2 | 0\r"
         "!POBJ Vistrel_OBJ.M1=5,50,,,,250,0,3\r!POBJ M1.Text=Oven, top\r!POBJ M1.Alarm Value=200\r"
         "!POBJ M1.Color=&H00FF00");
    const auto everything = [&] {
        std::string text;
        for (const auto& object : table().objects()) {
            for (const auto& [name, value] : dynamic_cast<PluginObject&>(*object).storedProperties())
                text += concat(name, '=', value, '\n');
        }
        return text;
    };
    const std::string before = everything();
    queue("!FORM ON\r!APDT OFF\r!SAVP both");

    restart();
    prompts.answers = {Answer::Yes};
    app().files.plotFiles.OpenPlot(folder / "Data/both.plt");
    settle();
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_EQ(everything(), before);
    EXPECT_THAT(before, HasSubstr("Text=Oven, top"));

    queue("!CONN ON");
    takeSent();
    wait(4s);
    EXPECT_EQ(takeSent(), "2\r2");
}

TEST_F(Hosting, AControlOfTheDefaultSizeIsPutWhollyOnThePanel)
{
    Panel panel(app().objects, app().plot, state().windowOptions);
    panel.resize(1000, 500);
    panel.show();
    drop(panel, {950, 300}, objectKindMimeType, "Zembrit_OBJ");
    send("!POBJ Zembrit_OBJ.C1=10,100\r!POBJ Zembrit_OBJ.C2=-5,95\r!POBJ Zembrit_OBJ.C3=10,50,20,90\r"
         "!POBJ Zembrit_OBJ.C4=10,50,30\r!POBJ Vistrel_OBJ.M1=90,5\r!POBJ Vistrel_OBJ.M2=90,5,,5");
    const QRectF places[] = {{80, 10, 20, 90}, {10, 0, 20, 90},  {-5, 5, 20, 90}, {10, 50, 20, 90},
                             {10, 10, 30, 90}, {85, 90, 15, 10}, {85, 95, 15, 5}};
    ASSERT_EQ(table().objCount(), std::size(places));
    for (std::size_t i = 0; i < std::size(places); ++i)
        EXPECT_EQ(table().at(i + 1)->bounds(), places[i]) << table().at(i + 1)->Name();
    flushFrameUpdates(panel);
    EXPECT_TRUE(panel.rect().contains(panel.viewOf(*table().at(1))->geometry()));
}

TEST_F(Hosting, ThePanelShowsAFaceMadeLateAndMayLoseItAtAnyTime)
{
    send("!POBJ Vistrel_OBJ.M=5,50,1,1\r!POBJ M.Alarm Value=70\r!POBJ M.Low Alarm=1\r"
         "!POBJ Zembrit_OBJ.C1=50,100\r!POBJ C1.FUNC0=ABS");
    Panel panel(app().objects, app().plot, state().windowOptions);
    panel.show();
    flushFrameUpdates(panel);
    EXPECT_EQ(child<QLineEdit>(panel, "txtSet").text(), "70");
    EXPECT_TRUE(child<QAction>(panel, "mnuBelow").isChecked());
    EXPECT_EQ(child<QComboBox>(panel, "cboFunction").currentText(), "ABS");
    EXPECT_EQ(child<QComboBox>(panel, "txtName").count(), 50);
    EXPECT_EQ(panel.viewOf(*table().at(1))->size(), QSize(100, 67));

    child<QLineEdit>(panel, "txtTime").setFocus();
    QTest::keyClicks(&child<QLineEdit>(panel, "txtTime"), "5");
    send("!POBJ Clear");
    flushFrameUpdates(panel);
    settle();
    EXPECT_FALSE(panel.findChild<QWidget*>("plugInCtl"));
}

} // namespace
} // namespace orvandel
