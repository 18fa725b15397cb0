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
/// its comments, spellings and line ends.
class SettingsFileText {
public:
    explicit SettingsFileText(std::string_view content = {});

    /// The value's form: what follows the "=" on its line, without the blanks at either end.
    std::optional<std::string_view> find(std::string_view section, std::string_view name) const;
    /// Puts the form on the value's line. A new value goes to the end of its section, and a new section to
    /// the end of the file.
    void set(std::string_view section, std::string_view name, std::string_view form);

    /// The sections that hold a line of the value, by their names as they are written.
    std::vector<std::string> sectionsHolding(std::string_view name) const;
    /// Whether a line of the value stands above the first section, where it belongs to none.
    bool holdsAboveSections(std::string_view name) const;

    std::string content() const;

private:
    struct Place {
        std::size_t line;
        /// Where the form begins on it.
        std::size_t column;
    };
    /// Orders names without regard to case.
    struct NoCaseLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    struct Section {
        std::map<std::string, Place, NoCaseLess> values;
        /// The line before which a new value of it goes.
        std::size_t end = 0;
    };

    /// Notes where each section and value is.
    void index();
    /// Nothing where no line holds the value.
    const Place* placeOf(std::string_view section, std::string_view name) const;
    void insert(std::size_t at, std::string text);
    /// What the file ends its lines with.
    std::string_view lineEnd() const;

    /// Each with its line end, where it has one.
    std::vector<std::string> m_lines;
    std::map<std::string, Section, NoCaseLess> m_sections;
    /// The lines above the first section, which no reader finds.
    Section m_aboveSections;
};

} // namespace orvandel
