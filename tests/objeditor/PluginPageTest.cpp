#include "objeditor/EditorBench.h"

namespace orvandel {

namespace {

using testing::HasSubstr;

class PluginEditing : public ObjectEditing {
protected:
    PluginEditing()
    {
        folder.ship("Controls");
        state().security.mnuReqApp = false;
    }

    void select(const QString& property)
    {
        auto& list = child<QListWidget>(editor(), "drpProps");
        list.setCurrentItem(list.findItems(property, Qt::MatchExactly).value(0));
    }
};

TEST_F(PluginEditing, EachEditorSendsItsValueToTheControl)
{
    send("!POBJ Vistrel_OBJ.Mon=10,70");
    edit("Mon");
    EXPECT_EQ(selector().currentText(), "Mon--VISTREL_OBJ");
    press("chkObjCheck");

    select("Max Value");
    EXPECT_EQ(box("txtObjText").text(), "100");
    EXPECT_EQ(codeBox("txtobjectTip").toPlainText(), "Sets the maximum value of slider and bar.");
    type(box("txtObjText"), "250\n");

    select("Auto Channel");
    auto& channels = child<QComboBox>(editor(), "cboObjList");
    EXPECT_EQ(channels.count(), 10);
    choose(channels, "3");
    EXPECT_EQ(replyTo("!SEND (Mon.Low Alarm) (Mon.Max Value) (Mon.Auto Channel)"), "1 250 3");
    enter(channels, "42");
    EXPECT_EQ(replyTo("!SEND (Mon.Auto Channel)"), "42");

    select("Color");
    prompts.colours = {0x0000FF};
    press("cmdCallSpecial");
    EXPECT_NE(box("txtSpecialObj").text(), "&HFFFFFF");
    EXPECT_EQ(toBytes(box("txtSpecialObj").text()), object("Mon").lookUp("Mon.Color"));

    enter(box("txtTT"), "Pressure");
    edit("Mon");
    EXPECT_EQ(box("txtTT").text(), "Pressure");
}

TEST_F(PluginEditing, ACheckPropertyShowsGreyButAClickOnlyClearsOrChecksIt)
{
    send("!POBJ Vistrel_OBJ.Mon=10,70");
    edit("Mon");
    const auto& check = child<QCheckBox>(editor(), "chkObjCheck");
    const auto showLowAlarm = [&](std::string_view value) {
        send(concat("!POBJ Mon.Low Alarm=", value));
        select("Color");
        select("Low Alarm");
    };
    // Each click from the state shown, and what it writes.
    const std::tuple<const char*, Qt::CheckState, const char*> clicks[] = {
        {"0", Qt::Checked, "1"},
        {"1", Qt::Unchecked, "0"},
        {"2", Qt::Checked, "1"},
    };
    for (const auto& [before, state, written] : clicks) {
        showLowAlarm(before);
        press("chkObjCheck");
        EXPECT_EQ(check.checkState(), state) << before;
        EXPECT_EQ(replyTo("!SEND (Mon.Low Alarm)"), written) << before;
    }

    const auto reports = [&] {
        const std::string log = folder.has("log.txt") ? folder.read("log.txt") : "";
        std::size_t count = 0;
        for (auto at = log.find("frmobjset drpProps click  "); at != std::string::npos;
             at = log.find("frmobjset", at + 1))
            ++count;
        return count;
    };
    // A value that is no state shows clear, whatever the box showed before, and is reported.
    const std::tuple<const char*, Qt::CheckState, bool> shown[] = {
        {"2", Qt::PartiallyChecked, false},   {"1.7", Qt::Checked, false}, {"3", Qt::Unchecked, true},
        {"2.9", Qt::PartiallyChecked, false}, {"on", Qt::Unchecked, true}, {"1", Qt::Checked, false},
        {"-0.5", Qt::Unchecked, true},
    };
    for (const auto& [value, state, reported] : shown) {
        const std::size_t reportsBefore = reports();
        showLowAlarm(value);
        EXPECT_EQ(check.checkState(), state) << value;
        EXPECT_EQ(check.text(), "Low Alarm");
        EXPECT_TRUE(check.isVisibleTo(&editor())) << value;
        EXPECT_EQ(reports(), reportsBefore + reported) << value;
        EXPECT_EQ(replyTo("!SEND (Mon.Low Alarm)"), value) << "showing writes nothing back";
    }
}

TEST_F(PluginEditing, AValueNeverGoesToTheNextControl)
{
    send("!POBJ Vistrel_OBJ.A=10,70\r!POBJ Vistrel_OBJ.B=50,70");
    edit("A");
    select("Max Value");
    type(box("txtObjText"), "7");
    send("!POBJ A.Delete");
    leave(box("txtObjText"));
    EXPECT_EQ(replyTo("!SEND (B.Max Value)"), "100");
}

TEST_F(PluginEditing, APreviewFollowsTheSecurityQuestionAndLastsWhileTheListHasTheFocus)
{
    folder.write("Controls/Junk.ocx", "no module");
    state().security.mnuReqApp = true;
    editor().show();
    const auto& picControl = child<QWidget>(editor(), "picControl");
    clickEntry("lstControlFiles", "Vistrel.ocx");
    EXPECT_FALSE(editor().findChild<QWidget*>("test1"));

    prompts.answers = {Answer::Yes};
    clickEntry("lstControlFiles", "Vistrel.ocx");
    clickEntry("lstControlFiles", "Zembrit.ocx");
    EXPECT_EQ(prompts.takeTexts().size(), 2u);
    EXPECT_TRUE(picControl.isVisible());
    EXPECT_EQ(picControl.findChildren<QWidget*>("test1").size(), 1);
    EXPECT_EQ(app().objects.objTable.objCount(), 0u);

    clickEntry("lstControlFiles", "Junk.ocx");
    EXPECT_THAT(folder.read("log.txt"), HasSubstr("Junk.ocx cannot be loaded"));
    leave(child<QWidget>(editor(), "lstControlFiles"));
    EXPECT_FALSE(picControl.isVisible());
}

} // namespace

} // namespace orvandel
