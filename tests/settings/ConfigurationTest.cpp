#include "app/Application.h"
#include "plot/Spans.h"
#include "support/Program.h"
#include "support/Widgets.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace orvandel {
namespace {

using namespace testing;

class OptionsDialog : public Program {
protected:
    template <class T>
    T& control(const QString& name)
    {
        return child<T>(app().optionsWindow, name);
    }

    std::string text(const QString& name) { return toBytes(control<QLineEdit>(name).text()); }
    void type(const QString& name, const QString& text) { control<QLineEdit>(name).setText(text); }
    void click(const QString& name) { control<QAbstractButton>(name).click(); }
    std::pair<double, double> analogRange() { return {state().ranges.AMIN, state().ranges.AMAX}; }
};

TEST_F(OptionsDialog, SetAppliesTheAxesAndKeepsWhatInstructionsSet)
{
    send("!AMUL 2.5\r!AMIN -5");
    type("txtmax", "40");
    type("txtTimeMax", "2");
    type("txtALines", "4");
    click("optMin");
    EXPECT_EQ(*state().ranges.AMAX, 250);

    click("cmdOK");
    const Ranges& ranges = state().ranges;
    EXPECT_EQ(analogRange(), std::pair(-5.0, 40.0));
    EXPECT_EQ(*ranges.TMAX, 120);
    EXPECT_EQ(*ranges.timeDivisor, 60);
    EXPECT_EQ(*ranges.xLabel, "Minutes");
    EXPECT_EQ(*ranges.AMUL, 2.5);
    EXPECT_EQ(*ranges.gridLinesY, 4);
    EXPECT_EQ(app().plot.spans().cboASpans.items->back(), "-5,40");
    EXPECT_EQ(*app().plot.spans().cboTSpans.text, "0,2");

    type("txtmax", "50");
    type("txtTLines", "1E999");
    QTest::keyClick(&control<QLineEdit>("txtTLines"), Qt::Key_Return);
    EXPECT_THAT(takeLog(), Contains("An error occurred setting the scales"));
    EXPECT_EQ(*ranges.AMAX, 40);
}

TEST_F(OptionsDialog, ALogAxisChecksAndUsesTheTypedLimits)
{
    click("chkLogY");
    type("txtmax", "250");
    click("cmdOK");
    EXPECT_TRUE(state().ranges.mnuLogY);
    EXPECT_EQ(analogRange(), std::pair(0.1, 250.0));

    type("txtmin", "-3");
    click("cmdOK");
    EXPECT_EQ(analogRange(), std::pair(1.0, 1000.0));
    EXPECT_EQ(text("txtmin"), "1");

    type("txtMult", "7");
    send("!NEWP");
    EXPECT_FALSE(state().ranges.mnuLogY);
    EXPECT_EQ(analogRange(), std::pair(0.0, 250.0));
    EXPECT_EQ(text("txtMult"), "1");
}

TEST_F(OptionsDialog, SetRefusesAnAxisWhoseEndsMeetAndKeepsWhatWasTyped)
{
    const struct {
        const char* box;
        QString typed;
        std::string_view refusal;
    } cases[] = {
        {"txtmin", "250", "Analog Min and Analog Max are both 250, which leaves the axis no span."},
        {"txtTimeMin", "120", "Time Min and Time Max are both 120, which leaves the axis no span."},
    };
    for (const auto& [box, typed, refusal] : cases) {
        const std::string before = text(box);
        type(box, typed);
        type("txtMult", "3");
        click("cmdOK");
        ASSERT_FALSE(prompts.boxes.empty()) << box;
        EXPECT_EQ(prompts.boxes.back().text, refusal);
        EXPECT_EQ(text(box), toBytes(typed));
        EXPECT_EQ(analogRange(), std::pair(0.0, 250.0));
        EXPECT_EQ(*state().ranges.TMIN, 0);
        EXPECT_EQ(*state().ranges.AMUL, 1);
        type(box, toQString(before));
    }

    // In the unit that the boxes show.
    click("optMin");
    type("txtTimeMin", "2");
    type("txtTimeMax", "2");
    click("cmdOK");
    EXPECT_EQ(prompts.boxes.back().text, "Time Min and Time Max are both 2, which leaves the axis no span.");
    type("txtTimeMin", "1");
    click("cmdOK");
    EXPECT_EQ(prompts.boxes.size(), 3U);
    EXPECT_EQ(std::pair(*state().ranges.TMIN, *state().ranges.TMAX), std::pair(60.0, 120.0));
    EXPECT_EQ(*state().ranges.AMUL, 3);
}

TEST_F(OptionsDialog, ADroppedColourWaitsForSet)
{
    QMimeData content;
    content.setColorData(QColor(Qt::red));
    QDragEnterEvent enter({}, Qt::CopyAction, &content, Qt::LeftButton, {});
    QDropEvent drop({}, Qt::CopyAction, &content, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&control<QWidget>("PicColorBack"), &enter);
    QCoreApplication::sendEvent(&control<QWidget>("PicColorBack"), &drop);
    QTest::keyClick(&control<QComboBox>("cboAWidth"), Qt::Key_Down);
    EXPECT_EQ(*state().displayOptions.colorBack, 0xFFFFFFu);

    click("cmdColorSet");
    EXPECT_EQ(*state().displayOptions.colorBack, 0x0000FFu);
    EXPECT_EQ(*state().displayOptions.widthAnalog, 3);
}

TEST_F(OptionsDialog, TheDataPageRefusesBadValuesAndStoresGoodOnes)
{
    state().plotOptions.mnuPlotData = true;
    app().plot.plotAnalog("5");
    click("cmdSetData");
    EXPECT_EQ(state().history.DatPointer(), 1u);

    click("optBinary");
    click("chkFlush");
    type("txtMaxDataPoints", "800");
    type("txtBinNum", "0");
    click("cmdDataSet");
    EXPECT_THAT(takeLog(), Contains(HasSubstr("number of bytes")));
    EXPECT_FALSE(state().inputOptions.mnuUseBinary);
    EXPECT_EQ(app().store.section().get("NUMBYTES"), "");

    type("txtBinNum", "3");
    click("cmdDataSet");
    EXPECT_EQ(state().history.DatPointer(), 0u);

    restart();
    EXPECT_TRUE(state().inputOptions.mnuUseBinary);
    EXPECT_TRUE(state().plotOptions.mnuCircBuffer);
    EXPECT_EQ(*state().inputOptions.lenBinary, 3);
    EXPECT_EQ(state().history.maxPoints(), 800u);
}

TEST_F(OptionsDialog, TheDataPageShowsTheFormatSwitchedOnLast)
{
    const auto shown = [&] {
        for (const char* option : {"optACSII", "optBinary", "optParse"}) {
            if (control<QAbstractButton>(option).isChecked())
                return std::string(option);
        }
        return std::string();
    };
    const auto take = [&](const char* step) {
        if (step[0] == '!')
            queue(step);
        else
            child<QAction>(app().mainWindow, step).trigger();
    };
    const struct {
        const char* step;
        const char* shown;
    } steps[] = {
        {"mnuUseBinary", "optBinary"}, {"mnuSpecialParse", "optParse"},  {"mnuUseBinary", "optParse"},
        {"!USEB ON", "optBinary"},     {"mnuSpecialParse", "optBinary"}, {"mnuUseBinary", "optACSII"},
    };
    for (const auto& [step, option] : steps) {
        take(step);
        EXPECT_EQ(shown(), option) << step;
    }

    // Both check marks stay, and applying the page keeps the delimiter that was chosen last.
    const InputOptions& input = state().inputOptions;
    take("mnuUseBinary");
    take("mnuSpecialParse");
    EXPECT_TRUE(input.mnuUseBinary && input.mnuSpecialParse);
    click("cmdSetData");
    EXPECT_EQ(shown(), "optParse");
    EXPECT_FALSE(input.mnuUseBinary);
    EXPECT_TRUE(input.mnuSpecialParse);
}

TEST_F(OptionsDialog, ThePortPageSetsUpTheNextConnection)
{
    app().optionsWindow.mnuConfigPort_Click();
    EXPECT_TRUE(control<QWidget>("frmSerial").isVisible());
    QTest::keyClick(&control<QComboBox>("cboCom"), Qt::Key_Down);
    queue("!PORT ,2400");
    QTest::keyClick(&control<QComboBox>("cboBaud"), Qt::Key_Down);
    click("cmdDefault");
    restart();
    EXPECT_EQ(port.openedWith.port, "COM 2");
    EXPECT_EQ(port.openedWith.baud, "4800");

    click("optTCP");
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(control<QWidget>("frmSerial").isHidden());
    EXPECT_EQ(control<QLineEdit>("txtPassword").echoMode(), QLineEdit::Password);
}

TEST_F(OptionsDialog, TheUploadInstructionChangesOnlyTheFieldsThatItGives)
{
    send("!FTPC , , pages ");
    EXPECT_EQ(*app().upload.txtFTPDir, "pages");
    EXPECT_EQ(*app().upload.txtFTPPort, "21");

    send("!FTPC ,,,,,secret");
    app().upload.cmdFTPSet_Click();
    restart();
    EXPECT_EQ(*app().upload.txtFTPDir, "pages");
    EXPECT_EQ(*app().upload.txtFTPPassword, "secret");
}

} // namespace
} // namespace orvandel
