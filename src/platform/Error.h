#pragma once

#include <stdexcept>
#include <string>

namespace orvandel {

/// The one error type. Its text is fit to be shown to the user.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static Error typeMismatch() { return Error("Type mismatch"); }
    static Error overflow() { return Error("Overflow"); }
    static Error divisionByZero() { return Error("Division by zero"); }
    static Error outOfRange() { return Error("Subscript out of range"); }
    static Error invalidArgument() { return Error("Invalid procedure call or argument"); }
};

/// Runs `step`; if it fails, fails with the text that `PendingErr` makes. The text costs nothing until then.
template <class Text, class Step>
decltype(auto) failingAs(Text&& PendingErr, Step&& step)
{
    try {
        return step();
    } catch (const Error&) {
        throw Error(PendingErr());
    }
}

} // namespace orvandel
