#pragma once

#include <QTemporaryDir>

#include <span>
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

/// A settings file that cannot be read, in one of the ways that it can be spoilt. Each holds, where it can,
/// "startupmac=mine.vqm" and "Baud=7" in the section "Settings" where a reader could find them.
struct SpoiltSettings {
    std::string_view what;
    /// Makes the file at `path`, whose folder exists.
    void (*make)(const std::string& path);
    /// What the report gives as the reason.
    std::string_view reason;
};

std::span<const SpoiltSettings> spoiltSettings();

/// What a file is, its permissions and a digest of its content, or a folder's entries: what must not change
/// about a file that is left alone.
std::string stateOf(const std::string& path);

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
