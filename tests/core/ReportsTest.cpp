#include "app/Application.h"
#include "support/Program.h"

namespace orvandel {

TEST_F(Program, TrappedFailuresGoToTheErrorLogAndReportedOnesToTheUser)
{
    EXPECT_FALSE(app().reports.trap("frmmain.newplot", [] { throw Error::typeMismatch(); }));
    EXPECT_FALSE(app().reports.attempt([] { throw Error::overflow(); }));

    EXPECT_EQ(folder.read("log.txt"),
              "2:05:00 PM *** Log started ***\r\r\n2:05:00 PM  frmmain.newplot >>> Type mismatch\r\n");
    EXPECT_THAT(takeLog(), testing::ElementsAre(">14:05:00 Overflow"));
    EXPECT_EQ(*app().reports.status, "14:05:00 Overflow");
}

TEST_F(Program, AReportClosesOnlyTheDataLogAndLosesNoLine)
{
    send("!PLOT ON\r!SAVD ON\r!TSMP OFF\r1\r!MATH %m1=1,/,0\r2");
    wait(1s);
    EXPECT_EQ(folder.read("Data/SDat.txt"), "0.000, ,1\r\n0.000, ,2\r\n");

    folder.write("Data/SDat.txt", "12/31/03 14:05:00.00,0, ,3\r\n12/31/03 14:05:00.50,0.5, ,[1,/,0]\r\n"
                                  "12/31/03 14:05:01.00,1, ,4\r\n");
    send("!HLOG");
    EXPECT_THAT(takeLog(),
                testing::ElementsAre(testing::HasSubstr("Math error"), testing::HasSubstr("Math error")));
    ASSERT_EQ(state().history.DatPointer(), 2u) << "the replay goes on after a reported failure";
    EXPECT_EQ(state().history[1].value(), 4);
}

} // namespace orvandel
