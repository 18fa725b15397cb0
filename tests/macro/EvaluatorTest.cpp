#include "support/Program.h"

namespace orvandel {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Program, EveryOperatorWordComputes)
{
    const Exchange cases[] = {
        {"2,*,3.5", "7"},
        {"1,/,3", "0.333333333333333"},
        {"-2.5,int", "-3"},
        {"5,+,abc", "5"},
        {"abc,+,def", "abcdef"},
        {"5,-,7", "-2"},
        {"banana,-,an", "ba"},
        {"12:00:00,+,0:30:00", "12:30:00"},
        {"1/1/04 0:00:10,-,0:00:20", "12/31/03 23:59:50"},
        {"10:00:30,DT,10:00:00", "-30"},
        {"2,POW,10", "1024"},
        {"8,LOG,2", "3"},
        {"1,LN", "0"},
        {"10,MIN,20", "20"},
        {"10,MAX,20", "10"},
        {"-7,MOD,3", "-1"},
        {"7.5,MOD,5", "3"},
        {"90,SIN", "1"},
        {"180,COS", "-1"},
        {"[45,TAN],FORMAT,0.000", "1.000"},
        {"[1,ATN],FORMAT,0.000", "45.000"},
        {"1,SINR", "0.841470984807897"},
        {"1,COSR", "0.54030230586814"},
        {"1,TANR", "1.5574077246549"},
        {"1,ATNR", "0.785398163397448"},
        {"Hello,MID,2,3", "ell"},
        {"Hello,MID,9,3", ""},
        {"Hello,LEN", "5"},
        {"12345,POS,1", "5"},
        {"12345,POS,6", "0"},
        {"65,CHR", "A"},
        {"[233,CHR],ASC", "233"},
        {"5,BIT,2", "1"},
        {"5,BIT,1", "0"},
        {"5.2,BIT,0", "0"},
        {"300,ADC", "00101100"},
        {"-1,DEC2BIN", "11111111"},
        {"21,DAC", "5"},
        {"1x,BIN2DEC", "2"},
        {"255,DEC2HEX,4", "00FF"},
        {"-1,DEC2HEX", "FFFFFFFF"},
        {"FFFF,HEX2DEC", "65535"},
        {"FFFFFFFF,HEX2DEC", "-1"},
        {"12,AND,10", "8"},
        {"12,OR,10", "14"},
        {"12,XOR,10", "6"},
        {"1,NOT", "-2"},
        {"2,INV", "3"},
        {"1234.5,FORMAT,#,##0.00", "1,234.50"},
        {"0.256,FORMAT,0.0%", "25.6%"},
        {"0.0099999,FORMAT,0.00E+00", "1.00E-02"},
        {"-5,FORMAT,0;0.0 down", "5.0 down"},
        {"0.75,FORMAT,hh:mm", "18:00"},
        {"0.75,FORMAT,h:nn am/pm", "6:00 pm"},
        {"37986.75,FORMAT,ddd d mmm", "Wed 31 Dec"},
        {"37986.75,FORMAT,Long Date", "Wednesday, December 31, 2003"},
        {"37986,FORMAT,General Date", "12/31/2003"},
        {"0.25,FORMAT,Medium Time", "06:00 AM"},
        {"1.5,FORMAT,General Number", "1.5"},
        {"-1234.5,FORMAT,Currency", "($1,234.50)"},
        {"0,FORMAT,yes/no", "No"},
        {"2,FORMAT,On/Off", "On"},
        {"10,<,9", "0"},
        {"10,<,9x", "1"},
        {"10:00:00,<,9:30:00", "0"},
        {"1.0,==,1", "1"},
        {"2,>=,2", "1"},
        {"3,<=,2", "0"},
        {"a,!,A", "1"},
        {"2,<>,2", "0"},
        {"a,~,A", "1"},
        {"banana,@,nan", "1"},
    };
    for (const auto& [expression, value] : cases) {
        EXPECT_EQ(replyTo(concat("!SEND =[", expression, ']')), concat('=', value)) << expression;
        EXPECT_THAT(takeLog(), IsEmpty()) << expression;
    }
}

TEST_F(Program, AFailedOperationIsReportedAndLeavesItsTarget)
{
    send("!MATH %m1 = 7");
    for (const std::string_view body : {"%m1=4,/,0",         "%m1=1E308,*,10",
                                        "%m1=7,MOD,0",       "%m1=-2147483648,MOD,-1",
                                        "%m1=0,LN",          "%m1=8,LOG,1",
                                        "%m1=-8,POW,0.5",    "%m1=1:00,+,soon",
                                        "%m1=abc,MID,0,1",   "%m1=abc,MID,1",
                                        "%m1=abc,POS,-1",    "%m1=256,CHR",
                                        "%m1=,ASC",          "%m1=3E9,AND,1",
                                        "%m1=1,BIT,31",      "%m1=1,BIT,-1",
                                        "%m1=1,DEC2HEX,2E9", "%m1=1/1/100,DT,1/1/9999",
                                        "%m1=%m101,+,1",     "%m-1=1",
                                        "%m101=1",           "%m1"}) {
        EXPECT_EQ(replyTo(concat("!MATH ", body, "\r!SEND %m1")), "7") << body;
        EXPECT_THAT(takeLog(), ElementsAre(concat(">14:05:00 Math error occured-- !MATH  ", body)));
    }
}

TEST_F(Program, OperandsComeFromVariablesAndValueNames)
{
    const Exchange cases[] = {
        {"!math %m3 = &\r!SEND %m3", "3"},
        {"!MATH %m2=123\r!SEND [%m2,LEN]", "4"},
        {"!MATH %m1 = %m2\r!SEND %m1", "123"},
        {"!SEND [%M2,*,1]", "0"},
        {"!MATH %m2=+\r!SEND [4,%m2,5]", "9"},
        {"!MATH x=AMAX\r!SEND %m0", "250"},
        {"!MATH %m1=1,/,3\r!SEND [%m1,*,3]", "0.999999999999999"},
    };
    for (const auto& [lines, reply] : cases)
        EXPECT_EQ(replyTo(lines), reply) << lines;
}

TEST_F(Program, OutsideBracketsAComparisonIsStoredButReported)
{
    EXPECT_EQ(replyTo("!MATH %m1=3,>,2\r!MATH %m1=5,FOO,3\r!SEND %m1"), "1");
    EXPECT_THAT(takeLog(), ElementsAre(">14:05:00 Math instruction invalid-- %m1=3,>,2",
                                       ">14:05:00 Math instruction invalid-- %m1=5,FOO,3"));
}

TEST_F(Program, TheTraceShowsAnInstructionWithItsOldValues)
{
    send("!MATH %m1=4");
    state().logOptions.ChkControl = true;
    send("!MATH %M1=%m1,+,1");
    EXPECT_THAT(takeLog(), ElementsAre("!MATH %m1=%m1,+,1==>5==4,+,1"));
}

} // namespace orvandel
