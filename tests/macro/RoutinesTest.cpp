#include "app/Application.h"
#include "support/Program.h"

namespace orvandel {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST_F(Program, ACallFindsItsRoutineAndRunsItFirst)
{
    folder.write("Macro/base.vqm", "Shared:\n!SEND shared (ME)\nEndMac\n");
    folder.write("Macro/old.txt", "!SEND old\rEndMac\r!SEND never");
    folder.write("Macro/v1.2/Demo.vqm", "header\r\nINIT:\r\n!SEND init %m0\r\nENDMAC\r\n"
                                        "Show:\r\n!SEND %m0|%m1|%m2\r\nendmac\r\n"
                                        "Where:\r\n!SEND (PATH)\r\nEndMac\r\nOpen:\r\n!SEND open");
    folder.write("Macro/bare.vqm", "!SEND never\rLast:");
    // Labels and end marks count inside other text, as stored macros expect.
    folder.write("Macro/loose.vqm", "MyTimer:\r!SEND my\rEndMac\rTimer:\r!SEND timer\rEndMac\r"
                                    "Title:\r!SEND a SendMacro\r!SEND b\rEndMac\r"
                                    "Part:\r!SEND x\r!SEND INIT: y\r!SEND z\rEndMac\r");
    const Exchange cases[] = {
        {"!MACR v1.2\\demo.vqm,go\r!SEND next", "init GO\rnext"},
        {"!MACR .show,a,b,c", "A|B|C"},
        {"!MACR .show,x,,z", "X|B|Z"},
        {"!MACR .show%1,y,", "X|Y|"},
        {"~MACR v1.2/demo.show&2,w", "X|Y|W"},
        {"~MACR v1.2/demo..x,y", "init ..X"},
        {"!MACR .open\r!SEND next", "open\rnext"},
        {"!MACR bare.last", ""},
        {"!MACR loose.timer", "my"},
        {"!MACR loose.title\r!SEND next", "a S\rnext"},
        {"!MACR loose.part", "z"},
        {"!MACR old\r!SEND (ME)", "old\rOLD.TXT"},
        {"!DEFS base\r!MACR bare.shared", "shared BARE.VQM"},
    };
    for (const auto& [lines, reply] : cases)
        EXPECT_EQ(replyTo(lines), reply) << lines;
    EXPECT_EQ(replyTo("!MACR v1.2/demo.where"), folder / "Macro/V1.2/");
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Program, ACallThatFailsIsReportedAndRunsNothing)
{
    folder.write("Macro/demo.vqm", "Show:\r!SEND ran\rEndMac\r");
    send("!DEFS demo");
    const Exchange cases[] = {
        {"!MACR absent", "ABSENT.VQM--Ensure correct syntax and spelling"},
        {"!MACR demo.absent", "Macro routine ABSENTnot found in demo.vqm"},
        {"!MACR demo.show%99,1,2,3", "Subscript out of range"},
        {"!USEA ON\r!MACR demo.show,word,2", "Type mismatch"},
    };
    for (const auto& [lines, report] : cases) {
        EXPECT_EQ(replyTo(lines), "") << lines;
        EXPECT_THAT(takeLog(), ElementsAre(EndsWith(std::string(report))));
    }
}

TEST_F(Program, AMacroFileIsFoundAsSoonAsItAppears)
{
    for (const auto& [call, file] : {std::pair("later", "Later.vqm"), {"new\\later", "New/later.vqm"}}) {
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(replyTo(concat("!MACR ", call)), "");
            EXPECT_THAT(takeLog(), ElementsAre(EndsWith("LATER.VQM--Ensure correct syntax and spelling")));
        }
        folder.write(concat("Macro/", file), "!SEND found\r");
        EXPECT_EQ(replyTo(concat("!MACR ", call)), "found") << file;
    }
}

TEST_F(Program, ALongRoutineRaisesTheQueueSize)
{
    std::string lines;
    for (int n = 0; n < 1000; ++n)
        lines += "!MATH %m1=%m1,+,1\r";
    folder.write("Macro/long.vqm", "!MATH %m1=0\r" + lines + "!SEND %m1");
    EXPECT_EQ(replyTo("!MACR long"), "1000");
    EXPECT_GT(state().rawdatain.queueSize(), double(lines.size()));
}

TEST_F(Program, ARoutineThatCallsItselfIsStoppedBeforeTheQueueFillsMemory)
{
    // Each round leaves a long comment behind, so the queue grows until it reaches its ceiling.
    folder.write("Macro/grow.vqm", concat("Grow:\r!MACR .grow\r'", std::string(30000, 'x'), "\rEndMac\r"));
    EXPECT_EQ(replyTo("!MACR grow.grow\r!SEND after"), "after");
    EXPECT_THAT(takeLog(), ElementsAre(EndsWith("Too many lines in the queue")));
    EXPECT_EQ(state().rawdatain.size(), 0u);
}

TEST_F(Program, TheDefaultRoutineGetsDataAndMessagesAndSeesEdits)
{
    folder.write("Macro/demo.vqm", "INIT:\r!DEFS (ME)\r!DEFS (ME)\r!USED ON\rEndMac\r"
                                   "Default:\r!SEND %m1 %m0\rEndMac\r");
    state().plotOptions.mnuPlotData = true;
    EXPECT_EQ(replyTo("!MACR demo\r1,2\r3,4\rnot,yet"), "2 1\r4 3");
    EXPECT_EQ(replyTo("!USEM ON\rhello,World"), "World hello");

    folder.write("Macro/demo.vqm", "Default:\r!SEND (AINCOUNT0) (AINACCUM0)\rEndMac\r");
    state().statistics.CMM();
    EXPECT_EQ(replyTo("!USEA ON\r5,6"), "1 5");
    EXPECT_EQ(replyTo("!MACR .default,7,8\r!SEND (AINCOUNT1)"), "2 12\r1");
}

TEST_F(Program, ADataLineFindsADefaultMacroNamedAsBeforeVersionThree)
{
    folder.write("Macro/events.vqm", "default:\r!SEND new %m0\rENDMAC\r");
    folder.write("Macro/old.txt", "default:\r!SEND old %m0\rENDMAC\r");
    send("!PLOT ON\r!USED ON");
    EXPECT_EQ(replyTo("!DEFS events.txt\r1"), "new 1");
    EXPECT_EQ(replyTo("!DEFS old.txt\r2"), "old 2");
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Program, TheMacroTimerFollowsItsSwitchAndInterval)
{
    folder.write("Macro/demo.vqm", "Timer:\r!SEND t\rEndMac\r");
    const auto ticksIn = [&](Milliseconds time) {
        wait(time);
        return std::ranges::count(takeSent(), 't');
    };
    send("!DEFS demo\r!USET ON");
    EXPECT_EQ(ticksIn(25s), 2);
    send("!INTT 0.5\r!INTT 0.1\r!INTT 31");
    EXPECT_EQ(ticksIn(2s), 4);
    EXPECT_EQ(*app().macros.tmrMac.caption, "Set Timer Interval ( 0.5 sec )");

    prompts.typed = {"2", "31", "soon", "0"};
    for (const int ticks : {2, 2, 2, 0}) {
        app().macros.commands.mnuMacTimerInt_Click();
        EXPECT_EQ(ticksIn(4s), ticks);
    }
    send("!INTT 1\r!USET OFF");
    EXPECT_EQ(ticksIn(4s), 0);
}

TEST_F(Program, SwitchingOnARunningMacroTimerKeepsItsCountdown)
{
    folder.write("Macro/demo.vqm", "Timer:\r!SEND t\rEndMac\r");
    send("!DEFS demo\r!INTT 0.5\r!USET ON");
    for (int repeat = 0; repeat < 9; ++repeat) {
        wait(300ms);
        send("!USET ON");
    }
    EXPECT_EQ(std::ranges::count(takeSent(), 't'), 5);

    // The menu item, checked again while the timer runs, leaves it alone too.
    app().macros.tmrMac.followCheckMark();
    wait(350ms);
    EXPECT_EQ(std::ranges::count(takeSent(), 't'), 1);
}

TEST_F(Program, TheStartUpMacroReplacesWhatWaits)
{
    const auto path = folder.write("Macro/sub/first.vqm", "!SEND first %m1");
    prompts.files = {path};
    prompts.answers = {Answer::Yes};
    send("!DEFP a,b");
    app().macros.commands.mnuDefStartupmac_Click();
    settle();
    EXPECT_EQ(takeSent(), "first B");
    EXPECT_EQ(app().store.section().get("startupmac"), "SUB/FIRST.VQM");
    EXPECT_EQ(replyTo("!MACS\r!SEND dropped"), "first B");
}

TEST_F(Program, NothingInAChosenFileNameIsSyntax)
{
    const auto path =
        elsewhere.write("a,b(CR)[1].v2.vqm", "INIT:\r!MACR .Sub\rEndMac\rSub:\r!SEND sub\rEndMac");
    std::string shown;
    app().macros.commands.openInEditor.connect([&](const std::string& file) { shown = file; });
    prompts.files = {path};
    app().macros.commands.mnuMacLoad_Click();
    settle();
    EXPECT_EQ(takeSent(), "sub");
    EXPECT_EQ(shown, path);
    EXPECT_EQ(state().macroFiles.openedByUser, path);
}

TEST_F(Program, TheEditorCommandsCreateOnlyWhatTheyMay)
{
    send("!DEFS DEMO.VQM\r!EVQT");
    send(concat("!DEFS ", elsewhere / "OTHER.VQM", "\r!EVQT"));
    EXPECT_FALSE(elsewhere.has("OTHER.VQT"));

    prompts.files = {folder / "Macro/no.vqm", folder / "Macro/new.vqm"};
    prompts.answers = {Answer::No, Answer::Yes};
    app().macros.commands.mnuEditMacro_Click();
    app().macros.commands.mnuEditMacro_Click();
    EXPECT_THAT(shell.opened, ElementsAre(folder / "Macro/DEMO.VQT", folder / "Macro/new.vqm"));
    EXPECT_TRUE(folder.has("Macro/new.vqm"));
}

} // namespace orvandel
