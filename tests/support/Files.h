#pragma once

#include <QTemporaryDir>

#include <string>
#include <string_view>

#include <sys/resource.h>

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

/// Stands in for a full disk: while it lives, no file that this process writes grows past `bytes`, and a
/// write beyond that fails as it would on a full disk.
class FullDisk {
public:
    explicit FullDisk(std::size_t bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_usual{};
    void (*m_handler)(int) = nullptr;
};

} // namespace orvandel
