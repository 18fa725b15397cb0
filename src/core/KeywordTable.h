#pragma once

// The tables in which each folder registers the keywords and value names that it owns.

#include "core/Argument.h"
#include "platform/Setting.h"
#include "platform/Value.h"

#include <cassert>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace orvandel {

/// Handlers by word. Words are registered in upper case and found in any.
template <class Signature>
class KeywordTable {
public:
    using Handler = std::function<Signature>;

    void add(std::string_view keyword, Handler handler)
    {
        [[maybe_unused]] const bool isNew = m_handlers.emplace(keyword, std::move(handler)).second;
        assert(isNew && "a keyword has one owner");
    }

    const Handler* find(std::string_view keyword) const
    {
        const auto entry = m_handlers.find(upper(keyword));
        return entry == m_handlers.end() ? nullptr : &entry->second;
    }

    std::vector<std::string> keywords() const
    {
        std::vector<std::string> words;
        for (const auto& entry : m_handlers)
            words.push_back(entry.first);
        return words;
    }

private:
    std::unordered_map<std::string, Handler> m_handlers;
};

/// The keywords that follow "!". A handler that fails throws Error, and the interpreter reports it.
class InstructionTable : public KeywordTable<void(Argument)> {
public:
    void addSwitch(std::string_view keyword, Setting<bool>& setting)
    {
        add(keyword, [&setting](Argument a) { setting = a.isOn(); });
    }
};

/// A drawing line as its handler gets it.
struct DrawingCall {
    /// '^', '@' or '~'.
    char prefix;
    /// What follows the keyword and one separating character. The line is stored with what the handler
    /// leaves here.
    std::string arguments;
    /// The line is a stored one, being drawn again.
    bool replaying = false;
};

/// The keywords that follow "^", "@" or "~" and are not the plot's own.
using DrawingTable = KeywordTable<void(DrawingCall&)>;

/// The names that stand between parentheses.
class ValueTable : public KeywordTable<Value()> {
public:
    /// Answers for names that are not fixed, such as those of objects; nothing if the name is not its own.
    using Lookup = std::function<std::optional<Value>(std::string_view name)>;

    /// Every lookup is asked, after the macro engine's own families of names; the last answer counts.
    void addLookup(Lookup lookup) { m_lookups.push_back(std::move(lookup)); }
    const std::vector<Lookup>& lookups() const { return m_lookups; }

private:
    std::vector<Lookup> m_lookups;
};

} // namespace orvandel
