#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvandel {

class Forge;
class Rig;

/// One way into the program. An input is plain bytes, so one that found something can be run again.
struct Fuzzer {
    std::string_view name;
    /// It may use the program to make a sound file to start from.
    std::string (*makeInput)(Forge& forge, const std::string& sandbox);
    void (*run)(Rig& rig, std::string_view input);
};

std::span<const Fuzzer> fuzzers();

} // namespace orvandel
