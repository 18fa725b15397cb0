#include "core/History.h"

#include "platform/Number.h"
#include "platform/Text.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

namespace orvandel {

TEST(History, RecordsGiveBackTheTextsThatCameIn)
{
    FakeClock clock;
    PlotTime time(clock);
    clock.advance(Milliseconds(9370));
    time.beginLine();
    for (const auto* field :
         {"12", "12.50", "  -0.5", "007", "+1", "1e3", "-0", "5.", "0.12345678901234567"}) {
        const auto record = Record::channel(3, toNumber(field), field, time);
        EXPECT_EQ(record.datLine(), concat("^ACHN  3,", field, ", 3 "));
        EXPECT_EQ(record.datTag() + record.datStamp(), "A3 12/31/2003 14:05:09.37");
    }

    const struct {
        std::string_view tag, stamp, line;
        Record::Kind kind;
    } stored[] = {
        {"A0 ", "12/31/2003 14:05:09.37", "12.5", Record::Kind::FirstField},
        {"A0 ", "31.12.2003 14:05:09,37", " 12.50", Record::Kind::FirstField},
        {"A2 ", "", "^ACHN  2,7.10, 2 ", Record::Kind::Channel},
        {"A2 ", "12/31/2003 14:05:09.37", "^ACHN 2,7,12 ", Record::Kind::Line},
        {"D  ", "12/31/2003 14:05:09.99", "%101", Record::Kind::Line},
    };
    for (const auto& [tag, stamp, line, kind] : stored) {
        RecordStamps stamps;
        const auto record = Record::fromTexts(tag, stamp, 9.37, line, stamps);
        EXPECT_EQ(record.datTag() + record.datStamp() + record.datLine(), concat(tag, stamp, line));
        EXPECT_EQ(record.kind(), kind) << line;
    }
}

TEST(History, ALineThatStraddlesTheMaximumSurvivesTheFlush)
{
    FakeClock clock;
    const PlotTime time(clock);
    History history;
    history.setMaxPoints(4);
    for (int value = 0; value < 6; ++value)
        history.add(Record::firstField(value, time));
    EXPECT_EQ(history.DatPointer(), 4u);

    history.dropOldest(2);
    std::string values;
    for (const Record& record : history)
        values += record.datLine();
    EXPECT_EQ(values, "2345");
}

} // namespace orvandel
