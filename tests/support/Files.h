#pragma once

#include <QTemporaryDir>

#include <string>
#include <string_view>

namespace orvandel {

/// The program folder that the build made: the programs, the plug-ins and the shipped files.
std::string builtProgramFolder();

/// A folder that lasts as long as a test.
class TemporaryFolder {
public:
    std::string path() const;
    /// The exact path of a name below it; no case is folded.
    std::string operator/(std::string_view name) const;

    /// Makes the folders on the way too, and returns the path.
    std::string write(std::string_view name, std::string_view content) const;
    std::string read(std::string_view name) const;
    bool has(std::string_view name) const;

    /// Copies a file or folder of builtProgramFolder() here.
    void ship(std::string_view name) const;

private:
    QTemporaryDir m_folder;
};

} // namespace orvandel
