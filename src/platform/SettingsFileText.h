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

    std::string content() const;

private:
    struct Place {
        std::size_t line;
        /// Where the form begins on it.
        std::size_t column;
    };

    /// Notes where each value and section is.
    void index();
    void insert(std::size_t at, std::string text);
    /// What the file ends its lines with.
    std::string_view lineEnd() const;

    /// Each with its line end, where it has one.
    std::vector<std::string> m_lines;
    /// By section and name, in lower case.
    std::map<std::pair<std::string, std::string>, Place, std::less<>> m_values;
    /// By section, in lower case: the line before which a new value of it goes.
    std::map<std::string, std::size_t, std::less<>> m_sectionEnds;
};

} // namespace orvandel
