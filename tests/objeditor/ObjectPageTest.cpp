#include "objects/kinds/ButtonObject.h"
#include "objects/kinds/ImageObject.h"
#include "objects/kinds/LabelObject.h"
#include "objects/kinds/ListObject.h"
#include "objects/kinds/PlotAreaObject.h"
#include "objeditor/EditorBench.h"
#include "support/Keys.h"

#include <QClipboard>
#include <QFontDialog>

namespace orvandel {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Source = PaletteItem::Source;

constexpr auto complaint = "An error occurred. Please check setting";

TEST_F(ObjectEditing, EveryKindShowsItsRowsAndTakesNewTexts)
{
    struct Field {
        int row;
        const char* prompt;
        const char* shown;
        const char* typed;
    };
    const std::vector<Field> dial = {{4, "Scale Min:", "0", "-10"},
                                     {5, "Scale Max:", "90", "50"},
                                     {6, "Alarm Min:", "20", "0.5"},
                                     {7, "Alarm Max:", "80", "45"}};
    const std::vector<Field> text = {
        {4, "Text:", "Hi", "a\\nb"}, {5, "Back Color:", "14", "7"}, {6, "Text Color:", "0", "12"}};
    const std::vector<Field> slider = {
        {4, "Min:", "1", "200"}, {5, "Max:", "9", "300"}, {6, "Value:", "5", "250"}};
    const std::vector<Field> bar = {{4, "Max:", "50", "0.3"}, {5, "Value:", "20", "0.3"}};
    const auto with = [](std::vector<Field> fields, Field more) {
        fields.push_back(more);
        return fields;
    };
    const std::tuple<const char*, const char*, std::vector<Field>> cases[] = {
        {"oMeter", "0,90,20,80", dial},
        {"oGauge", "0,90,20,80", dial},
        {"oText", "Hi,14,0", text},
        {"oSText", "Hi,14,0", text},
        {"oLabel", "Hi,14,0", with(text, {8, "Border (0/1):", "0", "1"})},
        {"oBanner", "Hi,14,0", with(text, {8, "Speed:", "4", "2"})},
        {"oButton", "Go", {{4, "Text:", "Go", "Stop"}}},
        {"oCheck",
         "On,1,7,9",
         {{4, "Text:", "On", "Off"},
          {5, "Value (0/1):", "1", "0"},
          {6, "Back Color:", "7", "3"},
          {7, "Text Color:", "9", "15"}}},
        {"oList", "", {{5, "List Add:", "", ""}}},
        {"oDrop", "", {{5, "List Add:", "", ""}}},
        {"oHSlider", "1,9,5", slider},
        {"oVSlider", "1,9,5", slider},
        {"oHBar", "50,20", bar},
        {"oVBar", "50,20", bar},
        {"oImage", ",1", {{5, "Border(1/0):", "1", "0"}}},
        {"oImgBut", ",0,,0", {{5, "Border(1/0):", "0", "1"}, {7, "Value:", "0", "1"}}},
        {"oPlot",
         "",
         {{4, "Y Min:", "A", "-5"},
          {5, "Y Max:", "A", "5"},
          {6, "X Min:", "A", "A"},
          {7, "X Max:", "A", "30"},
          {8, "Channel:", "0", "2"},
          {9, "Y Label:", "", "V"},
          {10, "X Label:", "Seconds", "s"}}},
    };
    for (const auto& [kind, arguments, fields] : cases) {
        SCOPED_TRACE(kind);
        send(concat("!POBJ Clear\r!POBJ ", kind, ".It=10,70,12.34,20,", arguments));
        edit("It");
        EXPECT_EQ(selector().currentText(), toQString("It--" + upper(kind)));
        EXPECT_EQ(row(0).text() + ' ' + row(1).text() + ' ' + row(2).text(), "10.0 70.0 12.3");
        for (int n = 4; n <= 10; ++n)
            EXPECT_EQ(row(n).isVisible(), std::ranges::count(fields, n, &Field::row) == 1) << n;
        for (const Field& field : fields) {
            EXPECT_EQ(child<QLabel>(editor(), QString("lblObj%1").arg(field.row)).text(), field.prompt);
            EXPECT_EQ(row(field.row).text().toStdString(), field.shown) << field.prompt;
            type(row(field.row), field.typed);
        }
        press("cmdOK");
        edit("It");
        for (const Field& field : fields)
            EXPECT_EQ(row(field.row).text().toStdString(), field.typed) << field.prompt;
        EXPECT_THAT(prompts.takeTexts(), IsEmpty());
    }
}

TEST_F(ObjectEditing, CommonFieldsReachTheObject)
{
    send("!POBJ oButton.Go=10,70");
    edit("Go");
    enter(row(1), "80");
    enter(codeBox("txtObjCode"), " !SEND a\n!SEND (ME) ");
    enter(box("txtTT"), "Starts");
    enter(box("txtObjUpdate"), "(AMAX)");
    enter(box("txtObjName"), "Start");
    QTest::mouseClick(&child<QCheckBox>(editor(), "chkVisible"), Qt::LeftButton, {}, {5, 8});

    const TypePlotObj& button = object("Start");
    EXPECT_EQ(button.Top, 20);
    EXPECT_EQ(button.Code, "!SEND a(ER)!SEND (ME)");
    EXPECT_EQ(button.ToolTipText, "Starts");
    EXPECT_EQ(button.Update, "(AMAX)");
    EXPECT_FALSE(button.Visible);
    EXPECT_EQ(selector().currentText(), "Start--OBUTTON");
}

TEST_F(ObjectEditing, ACharacterThatAByteCannotHoldIsRefusedInEveryBox)
{
    send("!POBJ oButton.Go=10,70\r!POBJ oBack.C=!SEND back");
    edit("Go");
    QWidget* boxes[] = {&row(4), &box("txtTT"), &box("txtObjUpdate"), &box("txtObjName"),
                        &codeBox("txtObjCode")};
    for (QWidget* typedInto : boxes) {
        type(*typedInto, "");
        typeCharacters(*typedInto, "a\u20AC\u00E9");
        leave(*typedInto);
    }
    const TypePlotObj& button = object("a\xE9");
    EXPECT_EQ(static_cast<const ButtonObject&>(button).Caption, "a\xE9");
    EXPECT_EQ(button.ToolTipText + button.Update + button.Code, "a\xE9"
                                                                "a\xE9"
                                                                "a\xE9");
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());

    choose(selector(), "oBack");
    auto& code = codeBox("txtBackCode");
    QApplication::clipboard()->setText("!SEND \u2192");
    QTest::keyClick(&code, Qt::Key_V, Qt::ControlModifier);
    leave(code);
    EXPECT_EQ(app().objects.oBack.oBackCode, "!SEND back");
}

TEST_F(ObjectEditing, AMeterIsSetToTheMiddleOfItsScaleWithoutAlarm)
{
    send("!POBJ oMeter.M=10,70,20,20,200,300,210,290\r!POBJ M=250\r!POBJ M.C=!SEND alarm");
    edit("M");
    type(row(6), "");
    enter(row(5), "320");
    EXPECT_EQ(takeSent(), "");
    EXPECT_EQ(replyTo("!SEND (M) (M.RH) (M.SL)"), "260 320 210");
}

TEST_F(ObjectEditing, AScaleWithoutSpanIsRefusedBeforeAnythingIsApplied)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"oMeter", "50", "50"}, {"oGauge", "-2.5", "-2.50"}, {"oMeter", "0.1", "0.10000000001"}};
    for (const auto& [kind, minimum, maximum] : cases) {
        SCOPED_TRACE(kind + std::string(" ") + minimum + " " + maximum);
        send(concat("!POBJ Clear\r!POBJ ", kind, ".M=10,70,20,20,0,100,10,90\r!POBJ M=40"));
        edit("M");
        type(row(0), "33");
        type(row(4), minimum);
        prompts.whileShown = [&] { leave(row(5)); };
        enter(row(5), maximum);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_THAT(prompts.boxes[0].detail, HasSubstr("leaves the scale no span"));
        EXPECT_THAT(prompts.takeTexts(), ElementsAre(complaint));
        EXPECT_EQ(replyTo("!SEND (M.L) (M.RL) (M.RH) (M)"), "10 0 100 40");
        EXPECT_NE(row(5).palette().base(), row(0).palette().base());
        EXPECT_THAT(takeLog(), IsEmpty());
    }
}

TEST_F(ObjectEditing, APlotLimitFollowsThePlotWhenItIsAOrEmpty)
{
    send("!POBJ oPlot.P=10,70,20,20");
    const auto& area = static_cast<PlotAreaObject&>(object("P"));
    const std::pair<const char*, const char*> cases[] = {{"5", "5"}, {" A ", "A"},    {"-2", "-2"},
                                                         {"", "A"},  {"12abc", "12"}, {"-123455", "-123455"}};
    for (const auto& [typed, shown] : cases) {
        edit("P");
        enter(row(4), typed);
        EXPECT_EQ(area.Y1 == PlotAreaObject::automatic, std::string_view(shown) == "A") << typed;
        edit("P");
        EXPECT_EQ(row(4).text(), shown) << typed;
    }
}

TEST_F(ObjectEditing, SomeChangesWaitForTheNextApply)
{
    send("!POBJ oImage.I=10,70,10,10," + picture("Media/logo.bmp", Qt::red) + ",0");
    edit("I");
    const auto& image = static_cast<ImageObject&>(object("I"));
    press("chkAutoSet");
    press("cmdClrList");
    EXPECT_EQ(row(4).text(), "");
    EXPECT_FALSE(image.Picture()->isNull());
    press("cmdOK");
    EXPECT_TRUE(image.Picture()->isNull());

    // A keyboard toggle waits even with Auto Set on; a cancelled font dialog applies all the same.
    send("!POBJ oButton.B=10,70");
    edit("B");
    press("chkAutoSet");
    auto& visible = child<QCheckBox>(editor(), "chkVisible");
    visible.setFocus();
    QTest::keyClick(&visible, Qt::Key_Space);
    type(row(0), "44");
    EXPECT_TRUE(object("B").Visible);
    QTimer::singleShot(0, [&] { editor().findChild<QFontDialog*>()->reject(); });
    press("cmdFont");
    EXPECT_FALSE(object("B").Visible);
    EXPECT_EQ(object("B").Left, 44);
}

TEST_F(ObjectEditing, AFieldThatCannotBeUsedEndsTheApplyWithOneMessage)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"oMeter", 4, ""},  {"oMeter", 5, "12abc"}, {"oText", 5, "16"},    {"oLabel", 8, "2"},
        {"oCheck", 5, "3"}, {"oHSlider", 6, "101"}, {"oVSlider", 5, "-1"}, {"oHBar", 5, "-1"},
        {"oVBar", 4, "0"},  {"oButton", 2, "-4"},   {"oPlot", 4, "1e99"},
    };
    for (const auto& [kind, number, text] : cases) {
        send(concat("!POBJ Clear\r!POBJ ", kind, ".It=10,70"));
        edit("It");
        type(row(0), "33");
        prompts.whileShown = [&, number = number] { leave(row(number)); };
        enter(row(number), text);
        EXPECT_THAT(prompts.takeTexts(), ElementsAre(complaint)) << kind << number;
        EXPECT_EQ(object("It").Left, 33) << kind;
        EXPECT_NE(row(number).palette().base(), row(0).palette().base()) << kind;
    }
}

TEST_F(ObjectEditing, ANameThatAnInstructionCannotCarryIsRefused)
{
    send("!POBJ oButton.B=10,70");
    for (const char* name : {"heat.1", "a=b"}) {
        edit("B");
        type(row(0), "20");
        prompts.whileShown = [&] { leave(box("txtObjName")); };
        enter(box("txtObjName"), name);
        EXPECT_THAT(prompts.takeTexts(), ElementsAre(complaint)) << name;
        EXPECT_EQ(object("B").Left, 20) << name;
        EXPECT_NE(box("txtObjName").palette().base(), row(0).palette().base()) << name;
    }
    edit("B");
    enter(box("txtObjName"), "heat 1, left");
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
    EXPECT_EQ(replyTo("!SEND (heat 1, left.L)"), "20");
}

TEST_F(ObjectEditing, SevenIsTheButtonFaceOnALabelOnly)
{
    send("!POBJ oLabel.L=10,70,10,3,x,14\r!POBJ oText.T=10,50");
    edit("T");
    enter(row(5), "7");
    EXPECT_EQ(object("T").BackColor, paletteColours[7]);

    edit("L");
    const auto& label = static_cast<LabelObject&>(object("L"));
    enter(row(5), "7.4");
    EXPECT_EQ(label.BackColor, paletteColours[7]);
    enter(row(5), "7");
    EXPECT_TRUE(label.isTransparent());
    enter(row(3), "10");
    EXPECT_FALSE(label.isCentred());
}

TEST_F(ObjectEditing, ArrowKeysMoveAndResizeEvenWithoutAutoSet)
{
    send("!POBJ oButton.B=10,70,10,5");
    edit("B");
    press("chkAutoSet");
    QTest::keyClick(&row(0), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&row(0), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(&row(3), Qt::Key_Down);
    QTest::keyClick(&row(3), Qt::Key_Left);
    EXPECT_EQ(row(0).text(), "10.1");
    EXPECT_EQ(replyTo("!SEND (B.L) (B.T) (B.W) (B.H)"), "10.1 71 9 6");
}

TEST_F(ObjectEditing, PendingEditsGoToTheObjectTheyWereTypedFor)
{
    send("!POBJ oButton.A=10,70\r!POBJ oButton.B=30,70");
    edit("A");
    press("chkAutoSet");
    enter(codeBox("txtObjCode"), "!BELL");
    EXPECT_EQ(object("A").Code, "");
    edit("B");
    EXPECT_EQ(object("A").Code, "!BELL");
    EXPECT_EQ(object("B").Code, "");

    enter(codeBox("txtObjCode"), "!RSET");
    choose(selector(), "A--OBUTTON");
    EXPECT_EQ(object("B").Code, "") << "the selector drops them";
    EXPECT_EQ(codeBox("txtObjCode").toPlainText(), "!BELL");

    enter(row(4), "Moved");
    object("A").Left = 55;
    app().objects.objectMoved.notify();
    EXPECT_EQ(replyTo("!SEND (A) (A.L)"), "Moved 55");
}

TEST_F(ObjectEditing, GoingToAnotherWindowAppliesOnlyAChangedText)
{
    send("!POBJ oText.T=10,70,10,4,old");
    edit("T");
    const auto visit = [&](const char* typed) {
        QFocusEvent arrival(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&row(4), &arrival);
        if (typed)
            type(row(4), typed);
        leave(row(4), Qt::ActiveWindowFocusReason);
    };
    send("!POBJ T=live");
    visit(nullptr);
    EXPECT_EQ(object("T").Value, "live");
    visit("typed");
    EXPECT_EQ(object("T").Value, "typed");
}

TEST_F(ObjectEditing, APageIsNeverAppliedToAnotherObjectAfterADelete)
{
    send("!POBJ oButton.A=10,70\r!POBJ oButton.B=30,70\r!POBJ oButton.C=50,70\r!POBJ oButton.D=70,70");
    edit("B");
    type(row(0), "31");
    send("!POBJ A.Delete");
    leave(row(0));
    EXPECT_EQ(selector().currentText(), "B--OBUTTON");
    EXPECT_EQ(object("B").Left, 31);

    type(row(0), "32");
    send("!POBJ B.Delete");
    leave(row(0));
    EXPECT_EQ(object("C").Left, 50);
    EXPECT_EQ(selector().currentText(), "oTimers");
    EXPECT_EQ(selector().count(), 6);
}

TEST_F(ObjectEditing, DeleteAsksAndThenShowsTheLastObject)
{
    send("!POBJ oButton.A=10,70\r!POBJ oButton.B=30,70\r!POBJ oMeter.C=50,70");
    edit("A");
    press("cmdDel");
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("Delete listed object?"));
    EXPECT_EQ(selector().count(), 7);

    prompts.answers = {Answer::Yes, Answer::Yes};
    press("cmdDel");
    EXPECT_EQ(selector().itemText(4), "B--OBUTTON");
    EXPECT_EQ(selector().currentText(), "C--OMETER");

    prompts.whileShown = [&] { app().objects.PlotObj("C.Delete"); };
    press("cmdDel");
    EXPECT_EQ(app().objects.objTable.objCount(), 1u) << "the device was first";
}

TEST_F(ObjectEditing, ListAddAppendsAndSelectsAndClearEmpties)
{
    send("!POBJ oList.L=10,70");
    edit("L");
    auto& list = static_cast<ListObject&>(object("L"));
    press("cmdClrList");
    type(row(5), "one\n");
    enter(row(5), "two");
    EXPECT_THAT(list.items(), ElementsAre("one", "two"));
    EXPECT_EQ(list.Value, "two");
    EXPECT_EQ(row(5).text(), "");
    press("cmdOK");
    EXPECT_EQ(list.Value, "one");
    press("cmdClrList");
    EXPECT_THAT(list.items(), IsEmpty());
}

TEST_F(ObjectEditing, PicturesAreDroppedOnTheirBoxes)
{
    send("!POBJ oImgBut.I=10,70");
    edit("I");
    const auto& image = static_cast<ImageObject&>(object("I"));
    drop(child<QWidget>(editor(), "picImgU"), Source::File, picture("Media/off.bmp", Qt::red));
    drop(child<QWidget>(editor(), "picImgD"), Source::File, picture("Media/on.bmp", Qt::green));
    EXPECT_EQ(image.Picture()->pixelColor(0, 0), Qt::red);
    enter(row(7), "1");
    EXPECT_EQ(image.Picture()->pixelColor(0, 0), Qt::green);

    drop(child<QWidget>(editor(), "picImgD"), Source::File, folder.write("Media/notes.txt", "text"));
    EXPECT_THAT(takeLog(), ElementsAre(testing::HasSubstr("Invalid picture source")));
    EXPECT_EQ(image.Picture()->pixelColor(0, 0), Qt::green);
    press("cmdClrList");
    EXPECT_TRUE(image.Picture()->isNull());
}

TEST_F(ObjectEditing, BoxesTakeColoursAndNames)
{
    send("!POBJ oText.T=10,70,10,4,at ");
    edit("T");
    drop(row(5), Source::Colour, "12");
    drop(row(4), Source::Value, "AMAX");
    EXPECT_EQ(object("T").BackColor, paletteColours[12]);
    EXPECT_EQ(object("T").Value, "at (AMAX)");

    drop(box("txtObjUpdate"), Source::Math, "A,+,B");
    drop(box("txtObjUpdate"), Source::Colour, "3");
    drop(box("txtObjUpdate"), Source::Instruction, "SEND");
    EXPECT_EQ(box("txtObjUpdate").text(), "[A,+,B]!SEND");
}

TEST_F(ObjectEditing, TheFontDialogSetsTheDesignFont)
{
    send("!POBJ oButton.B=10,70");
    edit("B");
    QTimer::singleShot(0, [&] {
        auto* dialog = editor().findChild<QFontDialog*>();
        QFont font = dialog->currentFont();
        font.setPointSize(14);
        dialog->setCurrentFont(font);
        dialog->accept();
    });
    press("cmdFont");
    EXPECT_EQ(object("B").font.FontSize, 14);
}

TEST_F(ObjectEditing, AnObjectDroppedOnThePanelIsShownForNaming)
{
    app().mainWindow.show();
    app().mainWindow.objectEditorToggled.notify();
    press("chkUnlock");
    drop(child<QWidget>(app().mainWindow, "PicBack"), *creationMimeData("oGauge"));
    EXPECT_EQ(selector().currentText(), "Obj1--OGAUGE");
    EXPECT_EQ(editor().focusWidget(), &box("txtObjName"));
    EXPECT_FALSE(*app().objects.objTable.objLock);

    send("!POBJ oButton.B=10,70");
    catchUp();
    EXPECT_EQ(selector().currentText(), "oTimers");
    app().mainWindow.objectEditorToggled.notify();
    EXPECT_FALSE(editor().isVisible());
}

} // namespace

} // namespace orvandel
