#pragma once

#include "Corpus.h"
#include "Dice.h"

namespace orvandel {

/// Makes hostile input: the corpus with its fields bent, and new lines that follow the grammar closely
/// enough to get past the first check.
class Forge {
public:
    Forge(const Corpus& corpus, std::uint64_t seed);

    /// About `count` lines of the protocol, with steps of the Rig among them.
    Lines script(std::size_t count);
    /// A number at some limit, a name, an expression or the like.
    std::string field();
    /// The text with one field replaced, or one piece dropped, doubled or damaged.
    std::string bend(std::string text);

    Dice dice;

private:
    void addFromCorpus(Lines& lines);
    std::string newLine();
    std::string objectLine();
    std::string step();
    std::string fields(std::size_t most);
    std::string number();
    std::string expression();
    std::string objectName();

    const Corpus& m_corpus;
    /// The objects that the lines so far may have created.
    Lines m_objects{"oBack", "oTimer0", "oTimer1", "oAnalog", "oReset", "*"};
};

} // namespace orvandel
