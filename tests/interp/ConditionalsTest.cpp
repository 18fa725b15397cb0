#include "app/Application.h"
#include "plot/PointerReadout.h"
#include "support/Program.h"

namespace orvandel {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Program, IfThenComparesNumbersTextsAndTimes)
{
    const std::pair<std::string_view, bool> cases[] = {
        {"10,>,9", true},
        {"10,>,9x", false},
        {"1.0,=,1", true},
        {"1,==,2", false},
        {"2,>=,2", true},
        {"2,<=,1", false},
        {"-1,<,0", true},
        {"1,!,2", true},
        {"1,<>,1", false},
        {"1, = ,1", false},
        {"abc,=,ABC", false},
        {"abc ,~, ABC", true},
        {"abc,@,bc", true},
        {"abc,@,BC", false},
        {"abc,@,", true},
        {"12,@,2", false},
        {"1,~,1", false},
        {"[2,*,3],=,6", true},
        {"15:00:00,>,14:30:00", true},
        {"9:00:00,<,10:00:00", true},
        {"12/31/03 09:00:00,>,12/31/03 10:00:00", false},
    };
    for (const auto& [comparison, holds] : cases)
        EXPECT_EQ(replyTo(concat("!IFTH ", comparison, ",!SEND a,b")), holds ? "a,b" : "") << comparison;
    EXPECT_EQ(replyTo("!IFTH 1,=,1,!SEND 1(CR)!SEND 2\r!SEND 3"), "1\r2\r3");
}

TEST_F(Program, IfXYTestsTheMouseAgainstARegion)
{
    app().plot.pointer().record({30, 250 - 100});
    const std::pair<std::string_view, bool> cases[] = {
        {"30;100;30;101", true}, {"0;0;29;250", false}, {"31;0;60;250", false},
        {"0;101;60;250", false}, {"0;0;60;100", false},
    };
    for (const auto& [region, inside] : cases)
        EXPECT_EQ(replyTo(concat("!IFXY ", region, ",!SEND in,cut")), inside ? "in" : "") << region;

    send("!IFXY 1E999;0;1;1,!BELL");
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Error in IF-XY instruction  1E999;0;1;1,!BELL")));
}

TEST_F(Program, ForQueuesACopyForEachValue)
{
    const Exchange cases[] = {
        {"!FORP 1,3,!SEND &-&", "1-1\r2-2\r3-3"},
        {"!FORP 1,-1,!SEND &", "1\r0\r-1"},
        {"!FORP 2,2,!SEND &,cut", "2"},
        {"!FORP 1.5,3,!SEND &", "1.5\r2.5"},
        {"!MATH %m1=2\r!MATH %m2=7\r!FORP 1,%m1,!SEND %m&", "2\r7"},
    };
    for (const auto& [line, reply] : cases)
        EXPECT_EQ(replyTo(line), reply) << line;
}

TEST_F(Program, ALongLoopRunsWholeAndAnAbsurdOneNotAtAll)
{
    send("!FORP 1,5000,!BELL");
    EXPECT_EQ(prompts.beeps, 5000);
    EXPECT_TRUE(app().link.mnuConnect);

    send("!FORP -1E308,1E308,!BELL");
    EXPECT_EQ(prompts.beeps, 5000);
    EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("Too many lines in FORP")));
}

} // namespace

} // namespace orvandel
