#include "platform/Number.h"

#include "platform/DateTime.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvandel {

TEST(Number, LeadingAndWholeReadings)
{
    const struct {
        std::string_view text;
        double leading;
        std::optional<double> whole;
    } cases[] = {
        {"12", 12, 12},
        {" -0.25 ", -0.25, -0.25},
        {"+.5", 0.5, 0.5},
        {"5.", 5, 5},
        {"12abc", 12, {}},
        {"1 2", 12, {}},
        {"1\t2\n3", 123, {}},
        {"1.2.3", 1.2, {}},
        {"1d3", 1000, 1000},
        {"1E-2", 0.01, 0.01},
        {"1e", 1, {}},
        {"1e-999", 0, 0},
        {"1,000", 1, 1000},
        {"12.5,", 12.5, 12.5},
        {",1", 0, {}},
        {"&HFFFF", -1, -1},
        {"&hFFFF&", 65535, 65535},
        {"&O17", 15, 15},
        {"", 0, {}},
        {"-", 0, {}},
        {".", 0, {}},
        {"inf", 0, {}},
        {"nan", 0, {}},
    };
    for (const auto& [text, leading, whole] : cases) {
        EXPECT_EQ(leadingNumber(text), leading) << text;
        EXPECT_EQ(parseNumber(text), whole) << text;
    }
}

TEST(Number, NothingYieldsInfinity)
{
    EXPECT_THROW(leadingNumber("1e999"), Error);
    EXPECT_EQ(typedNumber("1e999"), std::numeric_limits<double>::max());
    EXPECT_EQ(typedNumber(" -1e999 s"), -std::numeric_limits<double>::max());
    EXPECT_THROW(leadingNumber("&H100000000"), Error);
    EXPECT_FALSE(isNumeric("1e999"));
    EXPECT_THROW(divide(1, 0), Error);
    EXPECT_THROW(divide(1e300, 1e-300), Error);
    EXPECT_THROW(toInt32(2147483647.5), Error);
    EXPECT_THROW(toInt16(32768), Error);
    EXPECT_THROW(toIndex(-0.6, 10), Error);
}

TEST(Number, HalvesGoToEven)
{
    EXPECT_EQ(toInt32(0.5), 0);
    EXPECT_EQ(toInt32(1.5), 2);
    EXPECT_EQ(toInt32(-2.5), -2);
}

TEST(Number, Texts)
{
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(123456789012), "123456789012");
    EXPECT_EQ(numberText(1e20), "1E+20");
    EXPECT_EQ(singleText(1.0 / 3), "0.3333333");
    EXPECT_EQ(signPositionText(0.07), " .07");
    EXPECT_EQ(signPositionText(-0.5), "-.5");
    EXPECT_EQ(signPositionText(0), " 0");
}

TEST(Number, Masks)
{
    const struct {
        double value;
        std::string_view mask;
        std::string_view text;
    } cases[] = {
        {2.675, "0.00", "2.68"},
        {-2.5, "0", "-3"},
        {-0.04, "0.0", "0.0"},
        {99.96, "0.0", "100.0"},
        {0.5, ".00", ".50"},
        {12.5, ".00", "12.50"},
        {5, "0.#", "5."},
        {0.05, "0.#", "0.1"},
        {7, "000", "007"},
        {0, "#", ""},
        {1234567, "#,##0", "1,234,567"},
        {3, "$0.0 V", "$3.0 V"},
        {1234, "00-00", "12-34"},
        {0.25, "", "0.25"},
        {1e-30, "0.0", "0.0"},
        {1e17, "0", "100000000000000000"},
    };
    for (const auto& [value, mask, text] : cases)
        EXPECT_EQ(formatNumber(value, mask), text) << mask;
}

TEST(DateTime, ReadsAndWritesTheUsForms)
{
    EXPECT_EQ(numberText(dayCount(2004, 1, 15, 13, 45)), "38001.5729166667");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"12/31/03 14:05:09.99", "12/31/2003 14:05:09"},
        {" 1/2/1999 12:30 AM", "1/2/1999 00:30:00"},
        {"2004-02-29", "2/29/2004 00:00:00"},
        {"1:02:03 pm", "12/30/1899 13:02:03"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(formatDate(toDateTime(text), shortDateTimeMask), written) << text;
    for (const auto* text : {"2/30/04", "24:00", "1:60", "1/2", "12/31/03 noon", ""})
        EXPECT_THROW(toDateTime(text), Error) << text;

    EXPECT_EQ(formatDate(dayCount(2003, 12, 31, 14, 5, 9), "mm-dd_at_hh-mm-ss"), "12-31_at_14-05-09");
    EXPECT_EQ(formatDate(dayCount(2003, 12, 31, 12, 5, 9), "h:nn:ss AM/PM"), "12:05:09 PM");
    EXPECT_EQ(formatDate(dayCount(2004, 2, 1, 0, 5, 9), "dddd ddd mmmm mmm d h am/pm"),
              "Sunday Sun February Feb 1 12 am");
    EXPECT_THROW(formatDate(1e300, timeMask), Error);
    EXPECT_EQ(hundredthsText(9.996), ".99");
    EXPECT_EQ(hundredthsText(1.13), ".13");
}

} // namespace orvandel
