#include "app/Application.h"
#include "objects/Background.h"
#include "objects/PlotObjects.h"
#include "platform/Number.h"
#include "support/Program.h"

#include <set>

namespace orvandel {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(Program, SubstitutionWorksFromTheInsideOut)
{
    send("!MATH %m1=one\r!MATH %m10=ten\r!MATH %m12=twelve\r!PNTR 12");
    const Exchange cases[] = {
        {"!SEND [[1,+,2],*,5]", "15"},
        {"!SEND [1,+,2] [1,+,2", "[1,+,2] [1,+,2"},
        {"!SEND [1,/,3] [2,+,2][1,/,3]", "0.333333333333333 40.333333333333333"},
        {"!SEND [%m5=2,*,4]", "8"},
        {"!SEND ((1*0)+(0'))(1^1)", "10"},
        {"!SEND (unknown)()", "unknown"},
        {"!SEND (AMAX) (", "(AMAX) ("},
        {"!SEND %m1 %m12 %m100 %M1 %m&", "one twelve ten0 %M1 twelve"},
        {"!SEND a(CR)!SEND b", "a\rb"},
        {"!SEND (AMAX) xaddqx", "(AMAX) xaddqx"},
        {"!SEND (AMAX) pobj.c=", "(AMAX) pobj.c="},
        {"!SEND (AMAX).c=", "250.c="},
    };
    for (const auto& [line, reply] : cases)
        EXPECT_EQ(replyTo(line), reply) << line;
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_EQ(app().macros.substitution.substituted("IFTH (AMAX)", true), "IFTH 250");
}

TEST_F(Program, AFailedBracketNeverShowsAStaleValue)
{
    EXPECT_EQ(replyTo("!SEND [1,+,1]\r!SEND (AMAX)[1,/,0]"), "2\r(AMAX)[1,/,0]");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Math error occured-- !MATH  %m100=1,/,0")));
}

TEST_F(Program, SubstitutionThatFeedsItselfIsReported)
{
    for (const auto message : {"x(MESSAGE)", "(MESSAGE)(MESSAGE)"}) {
        state().latest.lastMessage = message;
        EXPECT_EQ(replyTo("!SEND (MESSAGE)"), "(MESSAGE)");
        EXPECT_EQ(takeLog().size(), 1U);
    }
    for (std::size_t n = 1; n < 100; ++n)
        state().variables.macVars[n] = concat("%m", std::to_string(n - 1), " %m", std::to_string(n - 1));
    EXPECT_EQ(replyTo("!SEND %m99"), "%m99");
    EXPECT_EQ(takeLog().size(), 1U);

    state().latest.lastMessage = "(MESSAGE)";
    EXPECT_EQ(replyTo("!SEND (MESSAGE)"), "(MESSAGE)");
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Program, NamedVariablesLastUntilTheyAreCleared)
{
    const Exchange cases[] = {
        {"!MVAR speed=AMAX\r!MVAR gear = &\r!SEND speed gears Speed", "250 1s Speed"},
        {"!MATH speed = gear, +, 5\r!SEND %m0", "6"},
        {"!MVAR speed=9\r!SEND speed %m2", "6 9"},
        {"!CVAR\r!MVAR pace\r!SEND speed pace", "speed 6"},
    };
    for (const auto& [lines, reply] : cases)
        EXPECT_EQ(replyTo(lines), reply) << lines;

    for (int n = 1; n < 99; ++n)
        send("!MVAR spare");
    EXPECT_THAT(takeLog(), IsEmpty());
    EXPECT_EQ(replyTo("!MVAR last=4\r!SEND %m99"), "4");
    EXPECT_THAT(takeLog(), ElementsAre(" Out of variable space"));
}

TEST_F(Program, ValueNamesReadTheSharedState)
{
    state().latest = {.lastMessage = "hi", .lastDataFields = {"a", "b"}, .digitalText = "10110110"};
    state().dataBoxes.getDValues[2] = "box";
    auto& channel = state().statistics.channels[3];
    channel.add({.number = 4, .moment = {.time = dayCount(2003, 5, 6, 7)}, .receivedText = " 4.0"});
    channel.add({.number = 1, .moment = {.time = dayCount(2003, 5, 6, 8)}});
    send("!PNTR 3\r!SREG Speed, 10,ignored\r!SREG Speed,");
    wait(61s);

    const Exchange cases[] = {
        {"(amax) (AMIN) (TMAX) (AMUL) ( AMAX)", "250 0 120 1  AMAX"},
        {"(MESSAGE) (VER) (PI) (PNTR) (PURPLE) (WHITE)", "hi 3.6 3.14159265358979 3 5 15"},
        {"(DATE) (RTIME) (YY)(MO)(DD)(HH)(MM)(SS)", "12/31/03 14:06:01 031231140601"},
        {"(PTIME) (PRDT)", "61 12/31/03 14:06:01"},
        {"(DIN) (BIT0)(BIT1)(BIT7)(BIT8)", "10110110 0110"},
        {"(AINVAL&) (AINMAX3) (AINMIN3) (AINAVE3) (AINCOUNT3) (AINACCUM3)", "1 4.0 1 2.5 2 5"},
        {"(AINTIMEMAX3) (AINTIMEMIN3)", "5/6/2003 07:00:00 5/6/2003 08:00:00"},
        {"(AINVAL) (AINCOUNT) (ainval3) (no&)", "? 0 ainval3 no3"},
        {"(DATAVAL12) (PARSE1) (PARSE2) (PARSE123)", "box b ? PARSE123"},
        {"=(greg;speed) (GREG;other;5)(GREG;other)", "= 10 5"},
    };
    for (const auto& [names, values] : cases)
        EXPECT_EQ(replyTo(concat("!SEND ", names)), values);
    EXPECT_THAT(folder.read("log.txt"), HasSubstr("frmmain.MacValues >>> "));
    EXPECT_EQ(replyTo("!READ (AINVAL3)\r!READ  \r!READ RED"), "1\r12");

    for (const auto name : {"AINVAL100", "AINMAX-1", "BIT-1"}) {
        send(concat("!READ ", name));
        EXPECT_THAT(takeLog(), ElementsAre(concat(">14:06:01 Error returning macro value ", name)));
    }
}

TEST_F(Program, AMissingParseFieldIsLoggedOnceUntilOneIsFound)
{
    state().latest.lastDataFields = {"a", "b"};
    const auto entries = [&] { return split(folder.read("log.txt"), "frmmain.MacValues").size() - 1; };
    EXPECT_EQ(replyTo("!SEND (PARSE2)\r!SEND (PARSE2)(PARSE5)"), "?\r??");
    EXPECT_EQ(entries(), 1u);
    EXPECT_EQ(replyTo("!SEND (PARSE2)(PARSE1)"), "?b");
    EXPECT_EQ(entries(), 2u);
}

TEST_F(Program, TheLogNamesReadTheSettingsAndNAMDHandsOverTheDataLog)
{
    state().fileOptions.txtMsgFileName = " notes.txt ";
    state().fileOptions.txtDatFileName = " run.txt ";
    EXPECT_EQ(replyTo("!SEND <(NAMM)><(MSGLOG)><(DATALOG)>"), "< notes.txt >< notes.txt ><run.txt>");

    send("!TSMP OFF\r!PLOT ON\r!SAVD ON\r1");
    EXPECT_EQ(replyTo("!SEND (NAMD)"), "run.txt");
    send("2");
    wait(100ms);
    EXPECT_EQ(folder.read("Data/run.txt"), "0.000, ,1\r\n0.000, ,2\r\n");
}

TEST_F(Program, ThePanelTellsWhereItWasPressedAndItsColours)
{
    Background& oBack = app().objects.oBack;
    oBack.recordClick({45, 55});
    EXPECT_EQ(replyTo("!SEND (OBACK.X) (oback.y) <(OBACK.BC)> (OBACK.FC)"), "45. 45. <> 0");
    oBack.recordClick({45.27, 10});
    EXPECT_EQ(replyTo("!POBJ oBack=12\r!SEND (OBACK.X) (OBACK.Y) (OBACK.BC) (at OBACK.X here)"),
              "45.3 90. 12 45.3");
    EXPECT_EQ(replyTo("!POBJ oBack=0\r!SEND (OBACK.BC)"), "0");
}

TEST_F(Program, RandomNumbersAreSeededByTheTimer)
{
    std::set<std::string> drawn;
    for (int n = 0; n < 20; ++n) {
        const auto reply = replyTo("!SEND (RND)\r!SEND (RND)");
        const auto first = before(reply, '\r');
        EXPECT_EQ(after(reply, '\r'), first) << "one reading of the timer, one number";
        const auto number = parseNumber(first);
        ASSERT_TRUE(number && *number >= 0 && *number <= 99 && *number == std::floor(*number)) << first;
        drawn.emplace(first);
        wait(7ms);
    }
    EXPECT_GT(drawn.size(), 5u);
}

TEST_F(Program, LookupListsAnswerInBothDirections)
{
    send("!DEFS SUB\\DEMO.VQM");
    EXPECT_EQ(replyTo("!SEND (colours::red)"), "colours::red");
    const auto errorLog = folder.read("log.txt");
    EXPECT_THAT(errorLog, HasSubstr("frmmain.replaceData >>> "));
    send("!SEND (colours::green)");
    EXPECT_EQ(folder.read("log.txt"), errorLog) << "a missing file is logged once";

    folder.write("Macro/sub/demo.vqt",
                 "Colours:\r\n red \t 1\t\r\nplain\r\n\r\ngreen\t2\r\nred\t9\r\nEndList\r\n"
                 "blue\t3\r\nSizes: \r\nbig\t4\r\nCOLOURS:\r\ngreen\t7");
    const Exchange cases[] = {
        {"(colours::RED)", "1"},
        {"(colours::2)", "green"},
        {"(colours::green)", "7"},
        {"(colours::blue)", "colours::blue"},
        {"(colours::plain)", "colours::plain"},
        {"(Sizes::big)", "Sizes::big"},
        {"(lours::red)", "lours::red"},
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(replyTo(concat("!SEND ", name)), value);
    EXPECT_THAT(app().macros.lookupFile.items("colours"),
                ElementsAre("red", "plain", "green", "red", "green"));
}

} // namespace orvandel
