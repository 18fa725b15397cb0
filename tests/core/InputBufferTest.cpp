#include "core/InputBuffer.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

namespace orvandel {

TEST(InputBuffer, QueuedTextNeverLandsInsideAHalfReceivedLine)
{
    InputBuffer buffer;
    buffer.receive("1,2\r\n\r3,");
    buffer.append("back");
    buffer.addRaw("sec(ER)ond\r\nthird");
    buffer.QueueFront("first");
    buffer.receive("4\r5");
    EXPECT_EQ(buffer.text(), "first\rsecond\rthird\r1,2\rback\r3,4\r5");
    EXPECT_EQ(buffer.size(), buffer.text().size());

    std::string origins;
    while (const auto line = buffer.take())
        origins += line->received ? 'r' : 'q';
    EXPECT_EQ(origins, "qqqrqr");
    EXPECT_EQ(buffer.size(), 1u);
}

TEST(InputBuffer, AContinuedLineWaitsForItsOwnRest)
{
    InputBuffer buffer;
    buffer.receive("a(;)\r");
    buffer.append("b(;)\r\nc");
    buffer.receive("\nd\r");
    EXPECT_EQ(buffer.text(), "b(ER)c\ra(ER)d\r");
}

TEST(InputBuffer, RefusesToGrowWithoutBound)
{
    InputBuffer buffer;
    const std::string line(1 << 20, 'x');
    const auto flood = [&] {
        for (int i = 0; i < 100; ++i)
            buffer.QueueFront(line);
    };
    EXPECT_THROW(flood(), Error);
    buffer.makeRoom();
    EXPECT_EQ(buffer.queueSize(), double(buffer.size() + 500));
}

} // namespace orvandel
