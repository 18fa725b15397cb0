#include "app/Application.h"
#include "platform/FrameUpdate.h"
#include "support/Program.h"
#include "support/Widgets.h"

#include <QListWidget>
#include <QRadioButton>
#include <QSlider>

namespace orvandel {
namespace {

using namespace testing;

class DataPlayer : public Program {
protected:
    void openPlayer()
    {
        queue("!CONN OFF");
        app().files.mnuDatPlayer_Click();
    }

    template <class T>
    T& control(const char* name)
    {
        return child<T>(child<QDialog>(app().mainWindow, "frmPlayer"), name);
    }

    int position() { return control<QSlider>("hscdatapos").value(); }

    /// Whether the widget of that name is on top of the main window's panel, at the widget's centre.
    bool isSeen(const char* name)
    {
        flushFrameUpdates(app().mainWindow);
        auto& panel = child<QWidget>(app().mainWindow, "PicBack");
        auto& widget = child<QWidget>(panel, name);
        const QWidget* top = panel.childAt(widget.mapTo(&panel, widget.rect().center()));
        return top == &widget || widget.isAncestorOf(top);
    }

    void clickFile(const char* name, bool twice)
    {
        auto& files = control<QListWidget>("File1");
        const QPoint point = files.visualItemRect(files.findItems(name, Qt::MatchExactly).value(0)).center();
        QTest::mouseClick(files.viewport(), Qt::LeftButton, {}, point);
        if (twice)
            QTest::mouseDClick(files.viewport(), Qt::LeftButton, {}, point);
    }
};

TEST_F(DataPlayer, DoesNotOpenWhileConnected)
{
    app().files.mnuDatPlayer_Click();
    EXPECT_THAT(prompts.takeTexts(), ElementsAre(StartsWith("Cannot play data while connected")));
    EXPECT_EQ(app().mainWindow.findChild<QDialog*>("frmPlayer"), nullptr);
}

TEST_F(DataPlayer, PlaysStepByStepAndLoops)
{
    send("!PLOT ON\r10\r20\r30");
    openPlayer();
    auto& play = control<QPushButton>("cmdPlay");
    control<QSlider>("hscspeed").setValue(100);
    play.click();
    wait(150ms);
    EXPECT_EQ(position(), 2);
    EXPECT_EQ(control<QLineEdit>("txtData").text(), "30");
    EXPECT_EQ(play.text(), "Pause");
    wait(1s);
    EXPECT_EQ(position(), 3);
    EXPECT_EQ(play.text(), "Play");

    control<QCheckBox>("chkLoop").setChecked(true);
    play.click();
    wait(550ms);
    EXPECT_EQ(position(), 1);
    child<QDialog>(app().mainWindow, "frmPlayer").close();
    wait(1s);
    EXPECT_EQ(app().mainWindow.findChild<QDialog*>("frmPlayer"), nullptr);
    EXPECT_EQ(*app().reports.status, "");
}

TEST_F(DataPlayer, TheBrowserActsOnAFileByItsType)
{
    send("!PLOT ON\r10\r20\r!APDT OFF\r!SAVP run\r!SNAP ../Media/shot\r!RSET");
    const auto log = folder.write("Data/log.txt", "");
    folder.write("Media/drawing.wmf", "not readable");
    openPlayer();

    control<QPushButton>("Command2").click();
    clickFile("drawing.wmf", false);
    EXPECT_THAT(prompts.takeTexts(), ElementsAre("An error occurred loading the file"));
    clickFile("shot.jpg", false);
    EXPECT_EQ(control<QLineEdit>("txtData").text(), "\\shot.jpg");
    EXPECT_FALSE(child<QWidget>(app().mainWindow, "PicImage").isHidden());

    control<QPushButton>("Command3").click();
    clickFile("log.txt", true);
    EXPECT_THAT(shell.opened, ElementsAre(log));
    shell.opens = FakeShell::Opening::FailsLater;
    clickFile("log.txt", true);
    settle();
    ASSERT_THAT(prompts.boxes, SizeIs(1)) << "a box, once the desktop has found no program for the log";
    EXPECT_EQ(prompts.boxes[0].detail, "No program is set up to open " + log);
    prompts.boxes.clear();
    clickFile("run.plt", true);
    EXPECT_EQ(position(), 2);
    EXPECT_EQ(control<QLabel>("Label3").text(), "Showing Plot");
    EXPECT_TRUE(isSeen("PicData"));
}

TEST_F(DataPlayer, AfterAPictureOnlyViewPage0AndClosingBringTheObjectsBack)
{
    send("!PLOT ON\r10\r20\r!APDT OFF\r!SNAP ../Media/shot\r!POBJ oButton.Go=80,90");
    app().mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app().mainWindow));
    const auto preview = [&] {
        clickFile("shot.jpg", false);
        EXPECT_FALSE(isSeen("BUTN") || isSeen("PicData"));
    };
    openPlayer();
    control<QPushButton>("Command2").click();

    preview();
    control<QPushButton>("cmdPlay").click();
    wait(1s);
    EXPECT_TRUE(isSeen("PicData"));
    EXPECT_FALSE(isSeen("BUTN")) << "Play";
    control<QRadioButton>("optPage1").click();
    EXPECT_TRUE(isSeen("PicData2"));
    EXPECT_FALSE(isSeen("BUTN")) << "View Page 1";

    preview();
    control<QRadioButton>("optPage").click();
    EXPECT_TRUE(isSeen("PicData") && isSeen("BUTN")) << "View Page 0";

    preview();
    child<QDialog>(app().mainWindow, "frmPlayer").close();
    EXPECT_TRUE(isSeen("PicData") && isSeen("BUTN")) << "closing";
}

TEST_F(DataPlayer, ASoundThatCannotBePlayedIsReported)
{
    folder.ship("OrvandelSound.so");
    folder.write("Data/cut.wav", "RIFF1234WAVEfmt \xFF\xFF\xFF\xFF\x01");
    openPlayer();
    clickFile("cut.wav", true);
    ASSERT_THAT(prompts.boxes, SizeIs(1));
    EXPECT_THAT(prompts.boxes[0].detail, StartsWith("Not a WAV file"));
}

} // namespace
} // namespace orvandel
