#include "app/Application.h"
#include "app/Shutdown.h"
#include "platform/TextFile.h"
#include "support/Program.h"

namespace orvandel {
namespace {

using namespace testing;

class Logging : public Program {
protected:
    std::string logged(std::string_view name = "SDat.txt")
    {
        wait(100ms);
        return folder.read(concat("Data/", name));
    }
};

TEST_F(Logging, TextRecordsAreWrittenWhetherOrNotLoggingIsOn)
{
    state().time.restart();
    wait(9370ms);
    state().time.beginLine();
    send("!LOGD 5,6\r!TSMP OFF\r!LOGR 5,6");
    EXPECT_EQ(logged(), "12/31/03 14:05:09.37, 5,6\r\n5,6\r\n");
}

TEST_F(Logging, ANewNameCountsFromTheNextOpening)
{
    send("!TSMP OFF\r!LOGR a\r!NAMD other.txt\r!LOGR b\r!LIMD 0\r!LOGR c");
    app().reports.ErrLog("any failure");
    send("!LOGR d");
    EXPECT_EQ(logged(), "a\r\nb\r\n");
    EXPECT_EQ(logged("other.txt"), "c\r\nd\r\n");
}

TEST_F(Logging, AnOutsideNameIsAskedAboutOnce)
{
    const auto rename = "!NAMD " + elsewhere / "out.txt";
    send("!TSMP OFF\r" + rename + "\r!LOGD refused");
    EXPECT_FALSE(elsewhere.has("out.txt"));

    prompts.answers = {Answer::Yes};
    send(rename + "\r!LOGD a\r" + rename + "\r!LOGD b");
    EXPECT_EQ(elsewhere.read("out.txt"), " a\r\n b\r\n");
    EXPECT_THAT(prompts.takeTexts(), SizeIs(2));
}

TEST_F(Logging, ARefusedOrUnwritableLogIsReportedOnce)
{
    state().fileOptions.txtDatFileName = "run.exe";
    send("!TSMP OFF\r!LOGD a\r!LOGD b\r!LOGR c");
    EXPECT_THAT(prompts.takeTexts(), ElementsAre(HasSubstr("Access denied")));
    EXPECT_FALSE(folder.has("Data/run.exe"));

    send("!NAMD later/log.txt\r!LOGD a\r!LOGD b");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Cannot write the log")));
    folder.write("Data/later/log.txt", "");
    send("!LOGD c");
    EXPECT_EQ(logged("later/log.txt"), " a\r\n b\r\n c\r\n");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("The log is written again")));

    send("!NAMD never/log.txt\r!LOGD a\r!LOGD b\r!NAMD good.txt\r!LOGD c");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Cannot write the log"), HasSubstr("2 lines could not")));
    EXPECT_EQ(logged("good.txt"), " c\r\n");
}

TEST_F(Logging, ANameThatLeavesNoFileIsRefusedAndNothingIsLost)
{
    folder.write("Data/runs/old.txt", "");
    send("!TSMP OFF\r!SAVD ON\r!SAVM ON\r!PLOT ON\r1\rbefore");
    std::string messages = "before\r\n";
    for (const std::string name : {"", " ", "   ", " .", " runs", " runs/", " new\\", " ..\\Data", " x/.."}) {
        send("!NAMD" + name + "\r!NAMM" + name + "\r2\rafter");
        messages += "after\r\n";
        EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Not a file name"), HasSubstr("Not a file name")))
            << '"' << name << '"';
    }
    EXPECT_EQ(*state().fileOptions.txtDatFileName, "SDat.txt");
    EXPECT_EQ(*state().fileOptions.txtMsgFileName, "SMsg.txt");
    EXPECT_EQ(std::ranges::count(logged(), '\n'), 10);
    EXPECT_EQ(logged("SMsg.txt"), messages);

    send("!NAMD a.b\r!NAMM a.c\r3\rlast");
    EXPECT_EQ(*state().fileOptions.txtDatFileName, "a.b");
    EXPECT_EQ(logged("a.c"), "last\r\n");

    // The configuration dialog passes on every key, so the name may be empty for a moment.
    state().fileOptions.txtDatFileName = "";
    const auto plotted = state().history.DatPointer();
    send("!LIMD 0\r4\r5");
    EXPECT_EQ(state().history.DatPointer(), plotted + 2);
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Not a file name")));
}

TEST_F(Logging, GoesOnInTheFileThatAnEditorSavedInItsPlace)
{
    send("!TSMP OFF\r!LOGR a");
    writeFile(folder / "Data/SDat.txt", "edited\r\n");
    send("!LOGR b");
    EXPECT_EQ(logged(), "edited\r\nb\r\n");
}

TEST_F(Logging, AFullDiskLosesNothingOnceThereIsRoomAgain)
{
    send("!TSMP OFF\r!LOGD first");
    {
        const FullDisk full(12);
        send("!LOGD second\r!LOGD third");
    }

    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Cannot write the log")));
    EXPECT_EQ(folder.read("Data/SDat.txt"), " first\r\n") << "no half line";
    wait(1s);
    EXPECT_EQ(logged(), " first\r\n second\r\n third\r\n") << "with no further line from the device";
    send("!LOGD fourth");
    EXPECT_EQ(logged(), " first\r\n second\r\n third\r\n fourth\r\n");
}

TEST_F(Logging, LinesThatCannotBeWrittenAreNotGivenUpInSilence)
{
    send("!TSMP OFF\r!NAMD missing/log.txt\r!LOGD a\r!LOGD b\r!CONN OFF");
    EXPECT_FALSE(Form_QueryUnload(app()));
    EXPECT_THAT(prompts.takeTexts(), ElementsAre(HasSubstr("could not be written")));
    prompts.answers = {Answer::Yes};
    EXPECT_TRUE(Form_QueryUnload(app()));

    takeLog();
    queue("!NAMD other.txt\r!LOGD c");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("2 lines could not be written")));
    EXPECT_EQ(logged("other.txt"), " c\r\n");
    EXPECT_TRUE(Form_QueryUnload(app()));
}

TEST_F(Logging, ALogThatCrossesMidnightReadsOnAndPlaysBack)
{
    clock.set(dayCount(2003, 12, 31, 23, 59, 59));
    send("!RSET\r!PLOT ON\r!SAVD ON");
    for (const auto gap : {990ms, 9ms, 1ms, 1500ms}) {
        wait(gap);
        send("7");
    }
    EXPECT_EQ(logged(), "12/31/03 23:59:59.99,0.990, ,7\r\n12/31/03 23:59:59.99,0.990, ,7\r\n"
                        "01/01/04 00:00:00.00,1.000, ,7\r\n01/01/04 00:00:01.50,2.500, ,7\r\n");
    send("!HLOG");
    ASSERT_EQ(state().history.DatPointer(), 4);
    EXPECT_NEAR(state().history[3].datTime() - state().history[0].datTime(), 1.51, 1e-6);
}

TEST_F(Logging, TrimmingKeepsTheNewestWholeLines)
{
    const std::string kept = std::string(509, 'k') + "\r\n";
    const struct {
        std::string before, kilobytes, after;
    } cases[] = {
        {"old\r\n" + kept, "0.5", kept},
        {"old\r\nxx" + kept + "end", "0.5", "end\r\n"},
        {"old\n" + kept, "0.5", kept},
        {"old\r\n" + kept, "1", "old\r\n" + kept},
        {"old\r\n" + kept, "-3", "old\r\n" + kept},
        {"old\r\n" + std::string(600, 'k'), "0.5", "old\r\n" + std::string(600, 'k') + "\r\n"},
        {std::string(1100, 'k'), "1", std::string(1100, 'k') + "\r\n"},
    };
    for (const auto& [before, kilobytes, after] : cases) {
        folder.write("Data/SMsg.txt", before);
        send("!LIMM " + kilobytes);
        EXPECT_EQ(logged("SMsg.txt"), after);
    }
    send("!LIMD 1");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("File not found")));
}

TEST_F(Logging, DeletingTakesWhatStillWaitsToo)
{
    send("!TSMP OFF\r!LOGR a\r!DELD\r!LOGR b");
    EXPECT_EQ(logged(), "b\r\n");
    app().files.logs.mnuDelDat_Click();
    EXPECT_TRUE(folder.has("Data/SDat.txt"));
    prompts.answers = {Answer::Yes};
    app().files.logs.mnuDelDat_Click();
    EXPECT_FALSE(folder.has("Data/SDat.txt"));
}

} // namespace
} // namespace orvandel
