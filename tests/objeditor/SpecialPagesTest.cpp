#include "objeditor/EditorBench.h"

namespace orvandel {

namespace {

TEST_F(ObjectEditing, LeavingATimerBoxSetsBothTimers)
{
    send("!POBJ oTimer0=2.5\r!POBJ oTimer0.C=!BELL(ER)!REFR");
    EXPECT_EQ(box("txtTimer0T").text(), "2.5");
    EXPECT_EQ(codeBox("txtTimer0").toPlainText(), "!BELL\n!REFR");

    type(box("txtTimer0T"), "0");
    type(box("txtTimer1T"), "1");
    enter(codeBox("txtTimer1"), "!SEND (AMAX)\n!SEND b");
    send("!AMAX 77");
    wait(1s);
    EXPECT_EQ(takeSent(), "77\rb");
    EXPECT_EQ(app().objects.PTimer[0].interval(), 0ms);
}

TEST_F(ObjectEditing, EventCodesAreStoredWhenTheirBoxIsLeft)
{
    PlotObjects& objects = app().objects;
    const std::tuple<const char*, const char*, std::string&> pages[] = {
        {"oBack", "txtBackCode", objects.oBack.oBackCode},
        {"oAnalog", "txtoAnalogCode", objects.oAnalogCode},
        {"oReset", "txtReset", objects.oResetCode},
    };
    for (const auto& [entry, name, code] : pages) {
        code = "A(ER)B";
        choose(selector(), entry);
        EXPECT_EQ(codeBox(name).toPlainText(), "A\nB");
        enter(codeBox(name), "C\nD");
        EXPECT_EQ(code, "C(ER)D");
    }
    press("chkUseA");
    EXPECT_TRUE(*state().macroOptions.mnuUseA);
}

TEST_F(ObjectEditing, TheBackgroundTakesAColourOrAPicture)
{
    const Background& oBack = app().objects.oBack;
    editor().show();
    choose(selector(), "oBack");
    EXPECT_EQ(box("txtBackColor").text(), "7");
    drop(box("txtBackColor"), PaletteItem::Source::Colour, "12");
    EXPECT_EQ(oBack.BackColor(), paletteColours[12]);

    const std::string path = picture("Media/walls/brick.bmp", Qt::red);
    drop(box("txtBackColor"), PaletteItem::Source::File, path);
    EXPECT_EQ(oBack.backImage(), path);
    choose(selector(), "oBack");
    EXPECT_EQ(box("txtBackColor").text(), "walls\\brick.bmp");

    enter(box("txtBackColor"), "3");
    EXPECT_EQ(oBack.backImage(), "");
}

} // namespace

} // namespace orvandel
