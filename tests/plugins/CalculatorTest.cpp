#include "platform/TextFile.h"
#include "plugins/Hosted.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>

#include <filesystem>

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Zembrit : public Hosted {
protected:
    Zembrit()
        : Hosted("Zembrit")
    {
    }

    /// The value of a formula that is given as far as its number of places.
    std::string resultOf(std::string_view formula, std::string_view passed = {})
    {
        set("FUNC0", concat(formula, "|Result|unset"));
        control->setString(passed);
        return get("Result");
    }

    QComboBox& box(const QString& name) { return element<QComboBox>(name); }
    void press(const QString& name) { element<QAbstractButton>(name).click(); }
    bool shows(const QString& name) { return element<QWidget>(name).isVisible(); }
    std::string view(const QString& name) { return toBytes(element<QPlainTextEdit>(name).toPlainText()); }

    void pick(const QString& name, const QString& entry)
    {
        const int index = box(name).findText(entry);
        ASSERT_GE(index, 0) << toBytes(entry);
        box(name).setCurrentIndex(index);
        Q_EMIT box(name).activated(index);
    }

    std::string entries(const QString& name)
    {
        QStringList texts;
        for (int i = 0; i < box(name).count(); ++i)
            texts << box(name).itemText(i);
        return toBytes(texts.join(','));
    }
};

TEST_F(Zembrit, ItsTableStartsWithEveryFormulaAndPlot)
{
    EXPECT_EQ(control->GetControlPropNumber(), 90);
    EXPECT_EQ(get("func49"), "SKIP | 0 | + | 0 | + | 0 | + | 0 | 3 | fName49 | 0");
    EXPECT_EQ(control->GetControlPropByNum(75),
              "False | ! | NORMAL | AINVAL5 | 5 |  |  | &h000000& | 2 | 13 | pName25 | Main|(CR)'!RAW!");
    EXPECT_EQ(control->GetControlPropByNum(77), "1 | 0 | 0.5 | 0");
    EXPECT_EQ(control->GetControlPropName(79), "ClearAll");
    EXPECT_THROW(control->GetControlPropByNum(91), std::exception);

    for (const char* name : {"Level", "FUNC50", "FUNC51", "PLOT26", "FUNC1E999"})
        EXPECT_FALSE(control->SetControlProp(name, "NONE | 1")) << name;
    set("Load", "Data Saved");
}

TEST_F(Zembrit, FormulasAreWorkedFromLeftToRight)
{
    values = {{"AINVAL0", "1.2345"}, {"Tank", "7"}};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"NONE|AINVAL0|x|2|+|1|+|0|2", "3.47"},
        {"NONE|1|+|2|x|3|^|2|0", "81"},
        {"NONE|2|/|3|+|0|+|0| ", "0.66666666667"},
        {"NONE|-2.5|+|0|+|0|+|0|0", "-3"},
        {"NONE|5|MIN|10|+|0|+|0|0", "10"},
        {"NONE|50|MAX|10|+|0|+|0|0", "10"},
        {"NONE|10|+|0|MIN|PASSED0|+|PASSED0|0", "13"},
        {"NONE|PASSED0|MAX|10|+|0|MAX|PASSED9|0", "0"},
        {"NONE|-7.5|MOD|3|-|Tank|+|AINVAL10|0", "-9"},
        {"SIN DEG|30|+|0|+|0|+|0|3", "0.5"},
        {"INV TAN DEG|1|+|0|+|0|+|0|3", "45"},
        {"INT|-1.5|+|0|+|0|+|0|3", "-2"},
        {"LOG|1000|+|0|+|&H10|+|0|3", "19"},
        {"COLOR|65280|+|0|/|0|/|0|3", "00FF00"},
        {"COLOR|-1|+|0|+|0|+|0|3", "FFFFFF"},
    };
    for (const auto& [formula, result] : cases)
        EXPECT_EQ(resultOf(formula, "3"), result) << formula;
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Zembrit, AFormulaThatFailsIsReportedAndStoresNothing)
{
    set("FUNC1", "NONE|5|+|0|+|0|+|0|0|Next");
    for (const char* formula :
         {"NONE|1|/|0|+|0|+|0|0", "SQR|-1|+|0|+|0|+|0|0", "NONE|10|^|999|+|0|+|0|0", "NONE|1|*|2|+|0|+|0|0",
          "NONE|AINVAL11|+|0|+|0|+|0|0", "NONE|FUNC51|+|0|+|0|+|0|0", "NONE|PASSED-1|+|0|+|0|+|0|0",
          "NONE|1|+|0|x|word|+|0|0", "NONE|1E12|MOD|2|+|0|+|0|0", "IF|1:00|>|noon|FUNC9|1"}) {
        errors.clear();
        EXPECT_EQ(resultOf(formula), "unset") << formula;
        EXPECT_THAT(errors, ElementsAre(" Math Error in Function & Plot Control FUNC0")) << formula;
    }
    EXPECT_EQ(get("Next"), "5");
    EXPECT_EQ(view("lblcalc"), "** ERROR ** FUNC  0\n");
}

TEST_F(Zembrit, ComparisonsTakeTimesNumbersAndTexts)
{
    const std::pair<std::string_view, bool> cases[] = {
        {"12:30:00|>|9:00:00", true},
        {"5:00|==|5:00", true},
        {"5|==|5", false},
        {"10|>|9", true},
        {"0.5|AND|2", true},
        {"0|OR|-1", false},
        {"PASSED0|=|PASSED1", false},
        {"PASSED0|Like|PASSED1", true},
        {"PASSED2|Contains|wor", true},
        {"PASSED9|=|0", true},
    };
    for (const auto& [test, holds] : cases)
        EXPECT_EQ(resultOf(concat("IF|", test, "|FUNC9|0"), "abc,ABC,Hello world"), holds ? "1" : "0")
            << test;
}

TEST_F(Zembrit, ActionsCountStoreAndQueue)
{
    set("FUNC0", "SKIP|||||||||Kept|4");
    set("FUNC1", "IF|1|=|1|kept|Increment");
    set("FUNC2", "IF|1|=|1|7|PASSED0");
    set("FUNC3", "IF|1|=|1|Run Code|!BELL(CR)!RSET");
    set("FUNC4", "IF|1|=|1|Run Plot|PLOT1");
    set("FUNC5", "IF|1|=|1|Mistyped|99");
    control->SetControlProp("FUNC50", "NONE|1|+|1|+|1|+|1|0|Last|8");
    control->setString("12");

    EXPECT_EQ(get("FUNC0 "), "5");
    EXPECT_EQ(get("fName7"), "12");
    EXPECT_EQ(get("FUNC50"), "8");
    EXPECT_EQ(takeQueued(), "!DMOD 13\r!AWTH 2\r!ACHN 1,0,000000\r!BELL\r!RSET\r");
    EXPECT_THAT(errors, ElementsAre(testing::EndsWith("FUNC5")));

    set("kept", "42|x");
    EXPECT_EQ(get("Kept"), "42");
    set("Reset", "");
    EXPECT_EQ(get("Kept"), "4");
}

TEST_F(Zembrit, AWholeNameWinsOverOneInsideIt)
{
    values["Temp3"] = "33";
    set("FUNC0", "SKIP|||||||||Temp2|22");
    set("func1", "SKIP|||||||||Temp|1");
    EXPECT_EQ(get("temp2"), "22");
    EXPECT_EQ(get("Temp3"), "33");
    EXPECT_EQ(get("Temp degrees"), "1 degrees");
}

TEST_F(Zembrit, EachStyleHasItsLines)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"NORMAL", "^DMOD 9\r^AWTH 2.50\r^ACHN 2,1,0000FF"},
        {"LINE", "^DMOD 9\r^DWTH 2.50\r^LINE 1,2,3,4,0000FF"},
        {"FILLED RECT", "^DMOD 9\r^DWTH 2.50\r^FREC 1,2,3,4,0000FF"},
        {"CIRCLE", "^DMOD 9\r^DWTH 2.5\r^CIRC 1,2,3,0000FF"},
        {"ARC", "^DMOD 9\r^DWTH 2\r^DARC 1,2,3,4,2.50,0000FF"},
        {"FILLED PIE", "^DMOD 9\r^FPIE 1,2,3,4,2.50,0000FF"},
        {"TEXT", "^DMOD 9\r^TEXT 1,2,3,0000FF,2.50"},
        {"IMAGE", "^IMGP 1,2,3,4,(PASSED1)\r"},
        {"Line", ""},
    };
    for (const auto& [style, lines] : cases) {
        set("PLOT2", concat("False|^|", style, "|PASSED0|2|3|4|&h0000FF&|PASSED1|9|Shape|MAIN"));
        set("shape", "1,2.50");
        EXPECT_EQ(takeQueued(), concat(lines, '\r')) << style;
    }
}

TEST_F(Zembrit, APassResetsFirstAndThenDrawsInOrder)
{
    set("PLOT9", "1|||9||||||||Side");
    set("PLOT4", "true|||4");
    set("PLOT25", "True");
    set("Update", "|||1");
    control->setString("");
    EXPECT_EQ(takeQueued(), "!RSET\r!DMOD 13\r!AWTH 2\r!ACHN 4,4,000000\r"
                            "!O Side.Draw= DMOD 13\r!AWTH 2\r!O Side.Draw= ACHN 9,9,000000\r");
}

TEST_F(Zembrit, APartialDefinitionLosesNothingInItsRow)
{
    set("FUNC3", "NONE | AINVAL1");
    EXPECT_EQ(get("FUNC3"), "NONE | AINVAL1");
    set("FUNC3", "ABS");
    EXPECT_EQ(get("FUNC3"), "ABS | AINVAL1 | + | 0 | + | 0 | + | 0 | 3 | fName3 | 0");

    set("PLOT6", "yes | | LINE");
    set("PLOT6", "True | @");
    EXPECT_EQ(get("PLOT6"),
              "True | @ | LINE | AINVAL6 | 6 |  |  | &h000000& | 2 | 13 | pName6 | Main|(CR)'!RAW!");
}

TEST_F(Zembrit, TheTimerAndNewDataExcludeEachOther)
{
    set("FUNC3", "NONE | FUNC3 | + | 1 | + | 0 | + | 0 | 0 | Count | 0");
    set("Update", "1 | 1 | 0.04 | 7");
    EXPECT_EQ(get("Update"), "0 | 1 | .05 | 0");
    control->setString("");
    clock.advance(500ms);
    EXPECT_EQ(get("Count"), "10");

    press("chkArriving");
    clock.advance(500ms);
    control->setString("");
    EXPECT_EQ(get("Count"), "11");

    element<QLineEdit>("txtTime").setText("75");
    press("chkTime");
    EXPECT_EQ(get("Update"), "0 | 1 | 60 | 0");
}

TEST_F(Zembrit, TheFormulaEditorSetsTheProperty)
{
    pick("cboChannel", "FUNC3");
    EXPECT_FALSE(shows("cboVal"));
    pick("cboFunction", "NONE");
    box("cboVal").setEditText("AINVAL0");
    pick("cboOp1", "x");
    box("cboSlope").setEditText("2");
    box("txtName").setEditText("Temp");
    box("txtName").setFocus();
    QTest::keyClick(&box("txtName"), Qt::Key_Return);
    EXPECT_EQ(get("FUNC3"), "NONE | AINVAL0 | x | 2 | + | 0 | + | 0 | 3 | Temp | 0");

    pick("cboChannel", "FUNC4");
    pick("cboFunction", "IF");
    EXPECT_TRUE(shows("cboThen") && !shows("cboPlaces"));
    EXPECT_EQ(entries("cboThen"), "AINVAL#,FUNC#,PASSED#,Temp,Increment,Decrement");
    pick("cboIfChoice", "Run Code");
    pick("cboThen", "!RSET");
    QTest::keyClick(&box("cboThen"), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(get("FUNC4"), "IF | AINVAL0 | = | 0 | Run Code | !RSET | fName4 | 0| (CR)'!RAW!");
    EXPECT_EQ(view("txtfuncList"), "f3: Temp= NONE(AINVAL0x2)+0+0  Reset =0\n"
                                   "f4: fName4= IF(AINVAL0=0) Then Run Code !RSET  Reset =0\n");

    pick("txtName", "Temp");
    values["AINVAL0"] = "4";
    control->setString("");
    EXPECT_EQ(view("lblcalc"), "NONE(4x2)+0+0 =  8\n");
}

TEST_F(Zembrit, ThePlotEditorFollowsTheStyle)
{
    pick("cboPlotChannel", "PLOT2");
    pick("cboPlotType", "CIRCLE");
    EXPECT_EQ(element<QLabel>("lblPlotX2").text(), "RADIUS");
    EXPECT_FALSE(shows("cboPlotY2"));
    prompts.colours = {0x0000FF};
    press("picColor");
    press("picColor");

    pick("cboPlotType", "IMAGE");
    EXPECT_TRUE(shows("cmdImage") && !shows("cboColor"));
    prompts.files = {"/pump.jpg"};
    press("cmdImage");
    box("cboPlotY1").setEditText("");
    press("chkPlot");
    press("cmdPlotSet");
    clock.advance(1s);
    EXPECT_THAT(view("txtPlotList"),
                testing::HasSubstr("\nP2: pName2: !IMGP AINVAL2,,,,(/pump.jpg) (CR)   True\n"));
    EXPECT_THAT(get("PLOT2"), testing::HasSubstr("| &h0000FF& |"));
}

TEST_F(Zembrit, TheBoxesOfItsSwitchesFitTheirRowsAtEverySize)
{
    for (const QSize size : {QSize(240, 584), QSize(160, 390), QSize(120, 300)}) {
        face->resize(size);
        for (const char* name : {"optView", "chkPlot", "chkArriving", "chkTime", "chkReset"}) {
            const auto& button = element<QAbstractButton>(name);
            const bool isOption = qobject_cast<const QRadioButton*>(&button) != nullptr;
            const int box = button.style()->pixelMetric(isOption ? QStyle::PM_ExclusiveIndicatorHeight
                                                                 : QStyle::PM_IndicatorHeight,
                                                        nullptr, &button);
            EXPECT_LT(box, button.height()) << name << " at " << size.height();
            EXPECT_GE(box, std::min(button.height() - 4, 13)) << name << " at " << size.height();
        }
    }
}

TEST_F(Zembrit, TheFaceCatchesUpOneSecondAfterTheLastProperty)
{
    objects = {{"POBJ:OMETER", "Tank"},
               {"POBJ:OPLOT", "Side"},
               {"POCX:ZEMBRIT_OBJ", "Me"},
               {"POCX:VISTREL_OBJ", "M"}};
    set("FUNC0", "ABS|||||||||Flow");
    clock.advance(900ms);
    set("Load", "");
    clock.advance(900ms);
    EXPECT_EQ(box("cboFunction").currentText(), "SKIP");
    clock.advance(100ms);
    EXPECT_EQ(box("cboFunction").currentText(), "ABS");
    EXPECT_EQ(face->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(entries("cboColor"), "AINVAL#,FUNC#,PASSED#,Flow,Tank,M");

    QFocusEvent focus(QEvent::FocusIn);
    QApplication::sendEvent(&box("txtvqPlot"), &focus);
    EXPECT_EQ(entries("txtvqPlot"), "Main,Side");
}

TEST_F(Zembrit, ClearAllAsksFirstAndSparesTheLastPlot)
{
    const std::string fresh = get("FUNC0") + get("PLOT0");
    set("FUNC0", "IF|1|=|1|3|4|Test");
    set("PLOT0", "True");
    set("PLOT25", "True");
    press("cmCLear");
    EXPECT_NE(get("FUNC0") + get("PLOT0"), fresh);

    prompts.answers = {Answer::Yes};
    press("cmCLear");
    EXPECT_EQ(get("FUNC0") + get("PLOT0"), fresh);
    EXPECT_THAT(get("PLOT25"), testing::StartsWith("True"));
}

TEST_F(Zembrit, ItMayBeRemovedWhileItAsks)
{
    prompts.answers = {Answer::Yes};
    prompts.whileShown = [this] {
        renew();
        set("PLOT0", "True");
    };
    press("cmCLear");
    EXPECT_THAT(get("PLOT0"), testing::StartsWith("True"));
}

TEST_F(Zembrit, ItsHelpPageIsShippedAndABoxSaysWhereItIsIfNoProgramShowsIt)
{
    press("cmdHelp");
    ASSERT_THAT(shell.opened, ElementsAre(testing::EndsWith("/Controls/zem-brit.htm")));
    EXPECT_TRUE(std::filesystem::exists(shell.opened[0]));
    EXPECT_THAT(prompts.takeTexts(), testing::IsEmpty());

    shell.opens = FakeShell::Opening::FailsLater;
    press("cmdHelp");
    QCoreApplication::processEvents();
    EXPECT_THAT(
        prompts.takeTexts(),
        ElementsAre(concat("The control's help page could not be opened. You can open its file in a web "
                           "browser:",
                           lineEnd, shell.opened[0])));
}

} // namespace
} // namespace orvandel
