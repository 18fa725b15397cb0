#pragma once

#include <optional>
#include <string>
#include <unordered_map>

namespace orvandel {

/// When each source of connections was last refused, for as long as that counts against it. What is older
/// is forgotten a window at a time, so that each refusal costs the same however many sources there are, and
/// the memory is bounded however many a stranger has.
class Refusals {
public:
    /// How long a refusal counts against its source.
    static constexpr double penaltySeconds = 10;
    /// How many sources the newest window remembers. When it holds that many, the next window begins early,
    /// so that a stranger with more addresses than this loses the penalty of his oldest sooner.
    static constexpr std::size_t mostInWindow = 1 << 15;

    void add(const std::string& source, double now);
    /// The seconds since the source was last refused, while that still counts.
    std::optional<double> since(const std::string& source, double now) const;

private:
    std::unordered_map<std::string, double> m_recent;
    std::unordered_map<std::string, double> m_older;
    double m_recentBegan = 0;
};

} // namespace orvandel
