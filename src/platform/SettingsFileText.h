#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// The text of a settings file, line by line: "[section]" lines, and "name=value" lines below them. Sections
/// and names are found without regard to case, and where one is given twice the last line holds. Setting a
/// value changes its own line alone, under the name as it is spelt there, so that a file kept by hand keeps
/// its comments, spellings and line ends. The file is read through once; what it costs to set a value does
/// not grow with it.
class SettingsFileText {
public:
    /// What follows the "=" on a value's line, without the blanks at either end.
    struct Found {
        /// All of it.
        std::string_view whole;
        /// The value alone, before any comment after it.
        std::string_view value;
    };

    /// A value's name as the program spells it, and as it was given to the program, which is how a person
    /// writes it.
    struct Name {
        std::string_view spelt;
        std::string_view given;
    };

    explicit SettingsFileText(std::string_view content = {});

    /// A value is found under the program's spelling of its name, or else as it was given, in any case.
    std::optional<Found> find(std::string_view section, Name name) const;
    /// Puts the form in place of the value on its line, before any comment. A new value goes to the end of
    /// its section under the program's spelling, and a new section to the end of the file.
    void set(std::string_view section, Name name, std::string_view form);

    /// The sections that hold a line of the value, by their names as they are written.
    std::vector<std::string> sectionsHolding(std::string_view name) const;
    /// Whether a line of the value stands above the first section, where it belongs to none.
    bool holdsAboveSections(std::string_view name) const;

    std::size_t size() const { return m_size; }
    /// The size of the file after set(), or a few bytes more.
    std::size_t sizeAfterSetting(std::string_view section, Name name, std::size_t formSize) const;
    std::string content() const;

private:
    struct Place {
        std::size_t line;
        /// Where the value begins on it, where it ends but for the blanks after it, and where any comment
        /// after it begins.
        std::size_t column;
        std::size_t end;
        std::size_t comment;
    };
    /// Orders names without regard to case.
    struct NoCaseLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    struct Section {
        std::map<std::string, Place, NoCaseLess> values;
        /// The line after which a new value of it goes.
        std::size_t last = 0;
    };

    /// Notes where each section and value is.
    void index();
    /// Nothing where no line holds the value.
    const Place* placeOf(std::string_view section, Name name) const;
    Place* placeOf(std::string_view section, Name name);
    /// Returns the new line's number.
    std::size_t insertAfter(std::size_t line, std::string text);

    /// Each with its line end, where it has one. Lines are numbered in the order in which they were added,
    /// the first being none, before the file's first; `m_next` gives the order in which they stand.
    std::vector<std::string> m_lines;
    std::vector<std::size_t> m_next;
    std::size_t m_last = 0;
    std::map<std::string, Section, NoCaseLess> m_sections;
    /// The lines above the first section, which no reader finds.
    Section m_aboveSections;
    /// What the file ends its lines with.
    std::string m_lineEnd;
    std::size_t m_size = 0;
};

} // namespace orvandel
