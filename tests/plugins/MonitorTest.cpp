#include "plugins/Hosted.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>

#include <filesystem>

namespace orvandel {
namespace {

class Vistrel : public Hosted {
protected:
    Vistrel()
        : Hosted("Vistrel")
    {
    }

    bool alarms()
    {
        clock.advance(100ms);
        return element<QWidget>("imgRed").isVisible();
    }

    void choose(const QString& item)
    {
        element<QAction>(item).trigger();
        QCoreApplication::processEvents();
    }
};

TEST_F(Vistrel, TheCreationLineCarriesFourProperties)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"10,20", "Label1,100,0,0"},
        {"10,20,15,10,,200", "Label1,200,0,0"},
        {"10,20,15,10,Oven,250,1,3,,", "Oven,250,1,3"},
        {"10,20,15,10,Oven, top,2,250,1,3", "Oven, top,2,250,1,3"},
    };
    for (const auto& [line, saved] : cases) {
        renew();
        control->init(1, line);
        EXPECT_EQ(control->getInitString(), saved);
        EXPECT_EQ(takeQueued(), "!stat (RTIME)\r");
    }
    EXPECT_EQ(get("Text"), "Oven, top,2");
    EXPECT_EQ(get("default"), "?");
    EXPECT_FALSE(control->SetControlProp("Height", "1"));
}

TEST_F(Vistrel, TheAlarmComparesTheBarWithTheSetPoint)
{
    control->init(1, "");
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"0", "50", "50", false}, {"0", "50", "51", true}, {"1", "50", "50", false},
        {"1", "50", "-3", true},  {"1", "50", "49", true}, {"0", "100", "150", false},
        {"0", "10", "?", false},
    };
    for (const auto& [low, setPoint, value, alarm] : cases) {
        set("Low Alarm", low);
        set("Alarm Value", setPoint);
        control->setString(concat(value, ",7"));
        EXPECT_EQ(alarms(), alarm) << value;
        EXPECT_EQ(element<QLabel>("lblValue").text(), value);
        EXPECT_EQ(get("DEFAULT"), value);
    }
}

TEST_F(Vistrel, TheTriggerKeepsItsPaceWhileThePolledValueAlarms)
{
    values["AINVAL3"] = "80";
    control->init(1, ",,,,,,1,3");
    set("Trigger", "1");
    clock.advance(5000ms);
    EXPECT_EQ(codeRuns, 0);
    clock.advance(5100ms);
    EXPECT_EQ(codeRuns, 2);

    values["AINVAL3"] = "20";
    clock.advance(10s);
    EXPECT_EQ(codeRuns, 2);

    values["AINVAL3"] = "80";
    set("Trigger Interval", "3600");
    clock.advance(1h);
    EXPECT_EQ(codeRuns, 3);
}

TEST_F(Vistrel, SliderBoxAndPropertyShareTheSetPoint)
{
    auto& box = element<QLineEdit>("txtSet");
    const auto state = [&] {
        return concat(get("Alarm Value"), ' ', std::to_string(element<QSlider>("sldSet").value()), ' ',
                      toBytes(box.text()));
    };
    const auto type = [&](const char* text) {
        box.setText(text);
        QTest::keyClick(&box, Qt::Key_Return);
    };

    set("Alarm Value", "42.7");
    EXPECT_EQ(state(), "43 43 42.7");
    type("120");
    EXPECT_EQ(state(), "43 43 120");
    type("30.5");
    EXPECT_EQ(state(), "30 30 30");
    element<QSlider>("sldSet").setValue(90);
    EXPECT_EQ(state(), "90 90 90");
    set("Max Value", "55");
    EXPECT_EQ(state(), "55 55 55");
    set("Max Value", "1E300");
    set("Alarm Value", "1E999");
    EXPECT_EQ(state(), "1E999 55 1E999");
    EXPECT_FALSE(face->grab().isNull()) << "the slider is painted even with the largest range";
}

TEST_F(Vistrel, TitleAndSetPointAreShownFromTheirStart)
{
    face->resize(192, 69);
    auto& title = element<QLabel>("lblName");
    auto& box = element<QLineEdit>("txtSet");
    const struct {
        const char* text;
        const char* shown;
    } titles[] = {{"Oven", "Oven"}, {"Oven with a very long title indeed", "Oven with a very long"}};
    for (const auto& [text, shown] : titles) {
        set("Text", text);
        EXPECT_THAT(toBytes(element<QLabel>("lblName").text()), testing::StartsWith(shown));
        EXPECT_LE(title.fontMetrics().horizontalAdvance(title.text()), title.width()) << text;
    }
    EXPECT_TRUE(title.text().endsWith(QChar(0x2026)));

    for (const char* setPoint : {"50", "1e308", "-1E+308"}) {
        set("Alarm Value", setPoint);
        EXPECT_EQ(box.text(), setPoint);
        EXPECT_EQ(box.cursorPosition(), 0) << setPoint;
        box.end(false);
        // The box works out how far it is scrolled as it paints.
        box.grab();
        EXPECT_EQ(box.cursorPositionAt({4, box.height() / 2}), 0) << setPoint << ": its end is in sight too";
    }
    face->resize(384, 138);
    EXPECT_GT(box.font().pointSizeF(), 10) << "the box grows with the face";
}

TEST_F(Vistrel, TheMenuTakesOnlySoundAnswers)
{
    prompts.typed = {"-5", "three", "", "250", "12", "Oven"};
    for (const char* saved : {"Label1,100,1,0", "Oven,250,0,12"}) {
        for (const char* item : {"mnuMax", "mnuUpdate", "mnuChannel", "mnuText"})
            choose(item);
        EXPECT_EQ(control->getInitString(), saved);
    }
    set("Low Alarm", "1");
    choose("mnuBelow");
    EXPECT_EQ(get("Low Alarm"), "0");
}

TEST_F(Vistrel, TheRightButtonOpensTheMenuOrWithShiftTheEditor)
{
    auto& menu = element<QMenu>("mnuOptions");
    QTest::mouseClick(face.get(), Qt::RightButton, Qt::ShiftModifier);
    set("PopUp Menu", "0");
    QTest::mouseClick(face.get(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(editorRequests, 1);
    EXPECT_FALSE(menu.isVisible());

    set("PopUp Menu", "1");
    QTest::mouseClick(face.get(), Qt::RightButton);
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(Vistrel, SpecialEditorsPickAColourAndOpenTheHelp)
{
    prompts.colours = {0x00FF00};
    set("Color", control->EditSpecial("Color"));
    EXPECT_EQ(control->EditSpecial("Color"), "&H00FF00");
    set("Color", "mauve");
    element<QWidget>("lblName");
    EXPECT_EQ(face->palette().color(QPalette::Window), QColor(Qt::green));

    set("Help", control->EditSpecial("Help"));
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_TRUE(std::filesystem::exists(shell.opened[0]));
    set("Help", "");
    EXPECT_EQ(shell.opened.size(), 2);
}

} // namespace
} // namespace orvandel
