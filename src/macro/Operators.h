#pragma once

// The operator words and comparison symbols of "!MATH".

#include "platform/Value.h"

#include <optional>
#include <string>

namespace orvandel {

/// The operands as texts; an absent B is empty.
struct Operands {
    std::string A;
    std::string B;
    /// The index of the variable that gets the result.
    std::size_t target = 0;

    /// Their leading numbers.
    double a() const;
    double b() const;
};

using Operation = Value (*)(const Operands&);

/// The operation of an upper-case word; null if there is none.
Operation findOperation(std::string_view word);

/// Compares as dates, numbers or texts, whichever the operands are. Nothing if `symbol` is no comparison of
/// that kind.
std::optional<bool> compare(const Operands& operands, std::string_view symbol);

} // namespace orvandel
