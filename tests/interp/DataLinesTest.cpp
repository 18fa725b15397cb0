#include "app/Application.h"
#include "support/Program.h"

namespace orvandel {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> tagsOf(const History& history)
{
    std::vector<std::string> tags;
    for (const Record& record : history)
        tags.emplace_back(trim(record.datTag()));
    return tags;
}

TEST_F(Program, EachClassOfLineIsStoredUnderItsTagWhilePlotting)
{
    constexpr auto lines = "-1,,.5\r+2\r%101\r^RECT 1,2,3,4,5\r!rect 1,2,3,4,5\r!LINE 1,2,3,4,5\r"
                           "!o oBack.draw=LINE 1,2,3,4,5\r~LINE 1,2,3,4,5\r'note";
    send(lines);
    EXPECT_THAT(tagsOf(state().history), IsEmpty());
    send(concat("!PLOT ON\r", lines));
    EXPECT_THAT(tagsOf(state().history), ElementsAre("A0", "A2", "A0", "D", "R", "A", "AL", "AL"));
    EXPECT_THAT(state().lstMsgs.lines(), IsEmpty());
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Program, WithASpecialDelimiterEveryPlainLineIsData)
{
    send("!PLOT ON\r!PARS ON\r!PCHR ;\rA;1;2");
    EXPECT_THAT(tagsOf(state().history), ElementsAre("A1", "A2"));
    EXPECT_THAT(state().latest.lastDataFields, ElementsAre("A", "1", "2"));
    EXPECT_EQ(state().latest.lastMessage, "A;1;2");
    EXPECT_THAT(state().lstMsgs.lines(), IsEmpty());

    EXPECT_EQ(replyTo("!PCHR  \r7 8\r!SEND (AINVAL1)"), "8");
}

TEST_F(Program, DataForMacrosOnlyIsCountedUpToItsFirstGap)
{
    EXPECT_EQ(replyTo("!PLOT ON\r!USEA ON\r5,06,,7\r!SEND (AINVAL0) (AINVAL1) (AINVAL3)"), "5 06 ?");
    EXPECT_THAT(tagsOf(state().history), IsEmpty());

    send(join(std::vector<std::string>(150, "1"), ","));
    EXPECT_EQ(state().statistics.channels[99].ainCount, 1);
    EXPECT_THAT(takeLog(), ElementsAre(">14:05:00 Subscript out of range"));
}

TEST_F(Program, ALineSetsOffTheDefaultRoutineAndThenObjectCode)
{
    folder.write("Macro/events.vqm", "default:\r!SEND default %m0\rENDMAC\r");
    send("!PLOT ON\r!DEFS events.vqm\r!USED ON\r!POBJ oAnalog.C=!SEND oAnalog");
    for (const auto* name : {"DA_1", "DA_2", "DB_1", "DM_1"})
        send(concat("!POBJ oText.", name, "=10,10,10,5\r!POBJ ", name, ".C=!SEND (ME)"));

    const Exchange cases[] = {
        {"42\r!SEND next", "default 42\rDA_2\rDA_1\roAnalog\rnext"},
        {"%1", "DB_1"},
        {"hello", "DM_1"},
        {"!USEM ON\rhello", "DM_1\rdefault hello"},
        {"!HISS\r!HISD 1,42", "default 42"},
    };
    for (const auto& [line, reply] : cases)
        EXPECT_EQ(replyTo(line), reply) << line;
    EXPECT_EQ(state().lstMsgs.lines().size(), 1u) << "a message for the macro is not listed";
}

TEST_F(Program, CodeThatMentionsDrawIsSetWhileNotPlotting)
{
    send("!POBJ oAnalog.C=!SEND a.DRAW=b");
    EXPECT_EQ(replyTo("!PLOT ON\r1"), "a.DRAW=b");
}

TEST_F(Program, MessagesAreListedExceptForTheGreetingAndAPastedMacro)
{
    wait(1500ms);
    send("hello\r!TSMP OFF\rWelcome to MIRDAX\rINIT:\rENDMAC");
    send("later");
    EXPECT_THAT(state().lstMsgs.lines(), ElementsAre("12/31/2003 14:05:01, 1.5,hello", "INIT:", "later"));
}

TEST_F(Program, InHistoryModeOnlyStampsMoveThePlotTime)
{
    send("!PLOT ON\r!HISS 1/2/04 10:00:00");
    wait(7s);
    const Exchange cases[] = {
        {"1", "0.00"},
        {"!HISD 0.5,2", "0.50"},
        {"!hisd 0.25,3", "0.75"},
        {"!HISD 10:00:05.50,4", "5.50"},
        {"!HISD 01/02/04 10:01:00,5", "60.00"},
        {"!HISD nonsense,6", "60.00"},
    };
    for (const auto& [line, seconds] : cases)
        EXPECT_EQ(replyTo(concat(line, "\r!GETT")), seconds) << line;
    EXPECT_EQ(state().history.DatPointer(), 6u);
    EXPECT_THAT(takeLog(), ElementsAre(">14:05:07 Type mismatch"));
}

TEST_F(Program, ANumberTooLargeOnceMultipliedIsReportedAndTheRestIsPlotted)
{
    send("!PLOT ON\r!POBJ oAnalog.C=!SEND (AINVAL0) (AINVAL1)\r!AMUL 1e308");
    EXPECT_EQ(replyTo("5,1e-300,5"), "? 100000000");
    EXPECT_THAT(takeLog(), ElementsAre("Bad Data, too large once multiplied : 5,1e-300,5"));
    EXPECT_EQ(*app().reports.status, "14:05:00:Bad Data, too large");

    EXPECT_EQ(replyTo("1e-300,2e-300"), "100000000 200000000");
    EXPECT_EQ(replyTo("!AMUL 1\r3,4"), "3 4");
    EXPECT_THAT(tagsOf(state().history), ElementsAre("A1", "A0", "A1", "A0", "A1"));
    EXPECT_THAT(takeLog(), IsEmpty());
}

} // namespace

} // namespace orvandel
