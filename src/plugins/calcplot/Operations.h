#pragma once

// The operators, functions and comparisons of formulas. Their words are matched exactly. Each fails on an
// argument that it cannot take, and none yields infinity or NaN.

#include "platform/Value.h"

#include <vector>

namespace orvandel {

/// In the order in which the editor offers them.
std::vector<std::string_view> operatorWords();
std::vector<std::string_view> functionWords();

/// The empty text is 0; any other text must spell a number.
double strictNumber(const Value& value);

/// The operation between the parentheses, which takes of each side the number that it begins with.
Value firstStage(const Value& left, std::string_view op, const Value& right);
/// The two operations that follow, which convert strictly.
Value laterStage(const Value& left, std::string_view op, const Value& right);
/// A word that is no function stands for none.
double applyFunction(std::string_view Func, const Value& argument);
/// Halves go away from zero. With `Places` empty, 11 decimals are kept.
double roundToPlaces(const Value& result, std::string_view Places);

/// Compares as times when `a` holds a ":", as numbers when both spell one, and otherwise as texts.
bool comparisonHolds(const Value& a, std::string_view ifEq, const Value& b);

} // namespace orvandel
