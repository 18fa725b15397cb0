#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string_view>

namespace orvandel {

/// Random choices that are the same on every machine for the same seed.
class Dice {
public:
    explicit Dice(std::uint64_t seed)
        : m_engine(seed)
    {
    }

    std::size_t below(std::size_t limit) { return limit == 0 ? 0 : m_engine() % limit; }
    bool oneIn(std::size_t odds) { return below(odds) == 0; }

    const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }
    std::string_view oneOf(std::initializer_list<std::string_view> choices)
    {
        return choices.begin()[below(choices.size())];
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace orvandel
