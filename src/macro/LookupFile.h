#pragma once

#include "macro/FileCache.h"

#include <optional>
#include <vector>

namespace orvandel {

class ProgramFolder;
struct MacroFiles;
struct MacroNeeds;

/// The ".VQT" file of the default macro: lists that begin at a line "Name:" and end at "ENDLIST", each entry
/// two columns with a tab between them. Reading fails if the file cannot be read.
class LookupFile {
public:
    explicit LookupFile(const MacroNeeds& needs);

    /// The full name, whether or not the file exists.
    std::string name() const;

    /// The other column of the entry that holds `key`. Of several lists of one name, the last that holds
    /// the key decides.
    std::optional<std::string> find(std::string_view list, std::string_view key);

    /// The first columns of the lists of that name, trimmed, without the empty ones.
    std::vector<std::string> items(std::string_view list);

private:
    const ProgramFolder& m_folder;
    const MacroFiles& m_files;
    FileCache m_cache;
};

} // namespace orvandel
