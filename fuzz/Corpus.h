#pragma once

#include <string>
#include <vector>

namespace orvandel {

using Lines = std::vector<std::string>;

/// What inputs are made from. It is gathered from the source tree and the running program, so whatever is
/// added to either is fuzzed with no list to keep up.
struct Corpus {
    /// Reads the tree at `root`, and leaves the keywords empty.
    explicit Corpus(const std::string& root);

    /// The texts of each test, which mostly speak the protocol, and the lines of each shipped macro.
    std::vector<Lines> scripts;
    /// The one-word texts in the sources of the evaluator: operators and value names.
    Lines macroWords;
    /// The same for objects and plug-ins: verbs and properties.
    Lines objectWords;

    Lines instructions;
    Lines drawingCodes;
    Lines valueNames;
};

} // namespace orvandel
