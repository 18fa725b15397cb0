#pragma once

// Numbers from and to text, free of the locale. No function here yields infinity or NaN: overflow and
// division by zero throw Error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvandel {

/// The number that `text` begins with, if any. Blanks, tabs and line feeds are skipped wherever they
/// stand; the exponent letter is E or D; "&H" and "&O" begin a whole number in base 16 or 8.
std::optional<double> findLeadingNumber(std::string_view text);
/// The same, with 0 for a text that begins with no number.
double leadingNumber(std::string_view text);
/// The same for a box that takes any text: it never fails, and a number too large to read is the largest.
double typedNumber(std::string_view text);

/// The value of a text that is one number as a whole, apart from blanks around it and commas among or
/// after its whole digits.
std::optional<double> parseNumber(std::string_view text);
bool isNumeric(std::string_view text);
/// The same, failing for any other text.
double toNumber(std::string_view text);

/// Halves go to the even neighbour; a result that does not fit fails.
std::int32_t toInt32(double value);
std::int16_t toInt16(double value);
/// Rounds likewise, but holds the result to the limits instead of failing.
int clampToInt(double value, int lowest, int highest);
/// Rounds likewise to an index below `size`, or fails.
std::size_t toIndex(double value, std::size_t size);

/// Passes a finite result on.
double checked(double result);
double divide(double dividend, double divisor);

/// At most 15 digits: "0.5", "-12", "1E+20".
std::string numberText(double value);
/// The same with at most 7 digits.
std::string singleText(double value);
/// A blank or "-" in the sign position and no 0 before the point: " .5", "-12".
std::string signPositionText(double value);

/// In `mask`, "0" is a digit always shown, "#" a digit shown when significant, "." the point and ","
/// among the whole digits groups thousands; other characters are copied. Halves round away from zero.
/// An empty mask gives numberText().
std::string formatNumber(double value, std::string_view mask);

} // namespace orvandel
