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

} // namespace orvandel
