#pragma once

// File names as instructions, macros and stored files write them, and the paths that they stand for.
// A *name* may use "\" or "/" and any letter case; a *path* is what resolvePath() made of one.

#include <QString>

#include <string>
#include <string_view>

namespace orvandel {

/// A name that begins with "/" or holds a ":".
bool isAbsoluteName(std::string_view name);

/// The absolute path of `name`, taken from `folder` unless it is absolute. Each component is matched
/// exactly first, then without regard to case; one that does not exist yet is kept as written. The result
/// holds no link, no "." or "..", and no blanks around the name or at the end of a component.
std::string resolvePath(std::string_view name, std::string_view folder = "/");
/// The part of `name` that the system would write to: it ends a name at a NUL, and resolvePath() drops the
/// blanks around it.
std::string_view writtenName(std::string_view name);

/// The name up to and including its last separator; empty when it has none.
std::string_view folderOf(std::string_view name);
std::string_view fileNameOf(std::string_view name);
/// What follows the last "." of the file name; empty when there is none.
std::string_view extensionOf(std::string_view name);

/// Whether one path is the other or lies below it, by whole components.
bool liesIn(std::string_view path, std::string_view folder);

/// File names are UTF-8 where they read as that, and Latin-1 like other protocol text where not.
QString toQPath(std::string_view name);
std::string fromQPath(const QString& name);

/// The folder that holds the program and, below it, the user's files.
class ProgramFolder {
public:
    /// Creates "Data", "Macro" and "Media" where they are missing and it may.
    explicit ProgramFolder(std::string_view path);

    /// Without a final separator.
    const std::string& path() const { return m_path; }

    /// The path of a name that lies in the program folder, or in one of its folders, unless it is absolute.
    std::string file(std::string_view name) const { return resolvePath(name, m_path); }
    std::string data(std::string_view name = {}) const { return resolvePath(name, m_path + "/Data"); }
    std::string macro(std::string_view name = {}) const { return resolvePath(name, m_path + "/Macro"); }
    std::string media(std::string_view name = {}) const { return resolvePath(name, m_path + "/Media"); }
    std::string controls() const { return file("Controls"); }

private:
    std::string m_path;
};

} // namespace orvandel
