#include "app/Application.h"
#include "support/Program.h"

namespace orvandel {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(Program, LinesAreCleanedBeforeTheyAreDispatched)
{
    const Exchange cases[] = {
        {"   !send a", "a"},
        {"\n!SEND b\n", "b"},
        {"!SENDc", "c"},
        {"!SEND ours|Q|", ""},
        {"!SEND x!O y@o z", "x!POBJ y@POBJ z"},
        {"!SEND 1(CR)!SEND 2\r!SEND 3", "1\r2\r3"},
        {"'!SEND comment", ""},
    };
    for (const auto& [line, reply] : cases)
        EXPECT_EQ(replyTo(line), reply) << line;
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Program, BadLinesAreReportedAndTheNextIsHandled)
{
    const struct {
        std::string line;
        std::string_view entry;
        std::string_view status;
    } cases[] = {
        {"!nope 1", "NOPE -- Invalid Command Code", "14:05:00:NOPE -- Invalid Command Code"},
        {"!AB", "AB -- Invalid Command Code", "14:05:00:AB -- Invalid Command Code"},
        {"!HISD 1,2", "HISD -- Invalid Command Code", "14:05:00:HISD -- Invalid Command Code"},
        {"!SEND a\tb", "Bad Data in : !SEND a\tb Ascii value < 10 or >127", "14:05:00:Bad Data"},
        {"!SEND \xB0", "Bad Data in : !SEND \xB0 Ascii value < 10 or >127", "14:05:00:Bad Data"},
        {"!FORP x,2,!BELL", ">14:05:00 Type mismatch", "14:05:00 Type mismatch"},
    };
    for (const auto& [line, entry, status] : cases) {
        EXPECT_EQ(replyTo(line + "\r!SEND next"), "next") << line;
        EXPECT_THAT(takeLog(), ElementsAre(entry));
        EXPECT_EQ(*app().reports.status, status);
    }
}

TEST_F(Program, ABracedLineMakesBracesCompulsoryUntilTheNextConnection)
{
    EXPECT_EQ(replyTo("{!SEND 1(CR)!SEND 2}\r!SEND 3\r{!SEND {4}\r{}\r{!SEND \xB0}"), "1\r2\r\xB0");
    EXPECT_THAT(takeLog(), ElementsAre("Bad Data, not bracketed {} : !SEND 3",
                                       "Bad Data, abnormal {} found : {!SEND {4}"));
    send("{!CONN ON}");
    EXPECT_EQ(replyTo("!SEND 5"), "5");
}

TEST_F(Program, QueuedLinesPassTheNoiseChecksBracedOrNot)
{
    queue("{!SEND 1}\r!SEND 20\xB0");
    EXPECT_EQ(replyTo("!SEND 2"), "2") << "a queued line does not switch brace mode on";
    send("{!BELL}");
    queue("!SEND {3}\xB0\r{!SEND 4}");
    EXPECT_EQ(takeSent(), "{3}\xB0\r4");
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Program, WithoutTheErrorTrapBracesAndHighCharactersAreText)
{
    EXPECT_EQ(replyTo("!TSMP OFF\r!ERRT OFF\r{1,2}\r!SEND \xB0"), "\xB0");
    EXPECT_THAT(state().lstMsgs.lines(), ElementsAre("{1,2}"));
}

TEST_F(Program, EachFilterListsItsOwnClassOfLine)
{
    LogOptions& filters = state().logOptions;
    const std::pair<Setting<bool>&, std::string_view> cases[] = {
        {filters.chkAnalog, "1,2"},     {filters.chkDigital, "%10"},          {filters.ChkControl, "!bell"},
        {filters.chkComments, "'note"}, {filters.chkDraw, "^LINE 1,2,3,4,5"},
    };
    state().plotOptions.mnuPlotData = true;
    for (const auto& [filter, line] : cases) {
        filter = true;
        send("1,2\r%10\r!bell\r'note\r^LINE 1,2,3,4,5\rhello");
        filter = false;
        EXPECT_THAT(takeLog(), ElementsAre(line));
    }
}

TEST_F(Program, TerminalModeListsLinesInsteadOfRunningThem)
{
    state().logOptions.optmicro = true;
    EXPECT_EQ(replyTo("  !SEND 1"), "");
    EXPECT_THAT(takeLog(), ElementsAre("!SEND 1"));
}

TEST_F(Program, NoListingShowsAPassword)
{
    constexpr auto lines = "!ftpc host,21,dir,,user,secret\r!IFTH 1,=,1,!PORT tcp,host,9001,secret";
    LogOptions& filters = state().logOptions;
    for (Setting<bool>* filter : {&filters.ChkControl, &filters.chkRaw, &filters.optmicro}) {
        *filter = true;
        queue(lines);
        *filter = false;
        const auto listed = lower(join(takeLog(), "\n"));
        EXPECT_THAT(listed, testing::AllOf(HasSubstr("user,****"), HasSubstr("9001,****")));
        EXPECT_THAT(listed, testing::Not(HasSubstr("secret")));
    }

    queue("!PORT COM 1\r!CONN ON");
    filters.ChkControl = true;
    send("\x01!PORT TCP,host,9001,secret\r!PORT COM 1,9600,8,N,1");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("9001,**** Ascii"), "!PORT COM 1,9600,8,N,1"));
}

TEST_F(Program, PlotTimeRunsOnThroughMidnightAndAChangeOfTheClock)
{
    clock.set(dayCount(2003, 12, 31, 23, 59, 58));
    send("!RSET");
    wait(3509ms);
    EXPECT_EQ(replyTo("!GETT"), "3.50");
    clock.set(dayCount(2003, 12, 31, 8, 0));
    wait(491ms);
    EXPECT_EQ(replyTo("!GETT"), "4.00");
}

TEST_F(Program, ASwitchIsOnForOneOrAnyTextHoldingOn)
{
    const std::pair<std::string_view, bool> cases[] = {
        {" ON", true},   {"on", true},  {" 1", true},  {" 1.0", true},  {" NONE", true},
        {" OFF", false}, {" 0", false}, {" 2", false}, {" 1.5", false}, {"", false},
    };
    for (const auto& [argument, on] : cases) {
        queue(concat("!USEB", argument));
        EXPECT_EQ(*state().inputOptions.mnuUseBinary, on) << '"' << argument << '"';
    }
}

TEST_F(Program, FormatInstructionsTakeWhatTheyAreGiven)
{
    InputOptions& input = state().inputOptions;
    queue("!NUMB 2.5\r!PCHR  ;  ");
    EXPECT_EQ(*input.lenBinary, 2.5) << "a fraction is kept";
    EXPECT_EQ(*input.parseChar, ";");
    queue("!NUMB\r!PCHR   ");
    EXPECT_EQ(*input.lenBinary, 0);
    EXPECT_EQ(*input.parseChar, " ") << "a blank delimiter reads back as it was saved";
    EXPECT_FALSE(input.mnuSpecialParse) << "only PARS switches the delimiter on";
    EXPECT_EQ(replyTo("!QUEU\r!SEND after"), "after");
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Program, QueueInstructionsAppendOrDrop)
{
    const Exchange cases[] = {
        {"!MATH %m1=1\r!ADDQ !SEND %m1\r!MATH %m1=2\r!SEND a", "a\r2"},
        {"!MATH %m1=1\r!QUEU !SEND %m1\r!MATH %m1=2\r!SEND a", "a\r1"},
        {"!QUEU !SEND late(CR)!SEND soon", "soon\rlate"},
        {"!CLRQ\r!SEND dropped", ""},
    };
    for (const auto& [line, reply] : cases)
        EXPECT_EQ(replyTo(line), reply) << line;

    port.deliver("!CLRQ\r!SEND dropped\r!SEND ke");
    settle();
    EXPECT_EQ(replyTo("pt"), "kept");
}

} // namespace

} // namespace orvandel
