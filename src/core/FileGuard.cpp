#include "core/FileGuard.h"

#include "core/KeywordTable.h"
#include "platform/Error.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <filesystem>

namespace orvandel {

namespace {

constexpr std::string_view refusedExtensions[] = {"EXE", "DLL", "OCX", "COM",    "SYS",
                                                  "VBS", "SO",  "SH",  "DESKTOP"};
constexpr std::string_view programs[] = {"OrvandelV3", "QvxGateway"};
/// The titles under which the program and the gateway keep their settings.
constexpr std::string_view settingsTitles[] = {"OrvandelV3", "QvxServer"};

bool isAnyOf(std::string_view word, const auto& words)
{
    return std::ranges::any_of(words, [&](std::string_view other) { return equalsNoCase(word, other); });
}

/// A name for a folder, not a file in it. An empty one leads to the "Data" folder, where a write goes
/// nowhere.
bool namesFolder(std::string_view name, const std::string& path)
{
    const auto last = trim(fileNameOf(writtenName(name)));
    std::error_code error;
    return last.empty() || last == "." || last == ".." || std::filesystem::is_directory(path, error);
}

} // namespace

FileGuard::FileGuard(const ProgramFolder& folder, std::string settingsFolder, const MacroFiles& macros,
                     SecurityOptions& security, Prompts& prompts)
    : m_folder(folder)
    , m_settingsFolder(std::move(settingsFolder))
    , m_macros(macros)
    , m_security(security)
    , m_prompts(prompts)
{
    for (const auto title : settingsTitles)
        m_settingsFiles.push_back(concat(m_settingsFolder, '/', title, ".conf"));
}

std::optional<std::string> FileGuard::CheckKill(std::string_view killstr) const
{
    const auto path = unrestricted(killstr);
    if (path && needsPermission(*path) &&
        !m_prompts.askPermission(concat(killstr, lineEnd,
                                        "A file outside the macro directory is being access for change.",
                                        lineEnd, "Allow access?")))
        return {};
    return path;
}

bool FileGuard::allows(std::string_view name)
{
    if (m_allowedOutside.contains(m_folder.data(name)))
        return true;
    const auto path = CheckKill(name);
    if (path && needsPermission(*path))
        m_allowedOutside.insert(*path);
    return path.has_value();
}

std::optional<std::string> FileGuard::writable(std::string_view name) const
{
    const auto path = unrestricted(name);
    // A name that the guard let through as inside must not be led outside by a link made since. The user
    // may have allowed where it leads now.
    if (path && m_security.mnuReqApp && isNamedInside(name) && !isInside(*path) &&
        !m_allowedOutside.contains(*path))
        throw Error(concat("Access denied, since a link leads it out of the program's folder: ", name));
    return path;
}

std::optional<std::string> FileGuard::unrestricted(std::string_view name) const
{
    const auto path = m_folder.data(name);
    if (namesFolder(name, path))
        throw Error(concat("Not a file name: '", name, "' is the folder ", path));
    if (!isRestricted(path) && name.find_first_of("*?") == name.npos)
        return path;
    m_prompts.show({.text = concat("A restricted file type has attempted to be accessed.", lineEnd, name,
                                   lineEnd, "Access denied"),
                    .icon = MessageBox::Icon::Critical});
    return {};
}

bool FileGuard::isRestricted(const std::string& path) const
{
    const bool isProgram = (folderOf(path) == m_folder.path() + '/' && isAnyOf(fileNameOf(path), programs)) ||
                           path == resolvePath("/proc/self/exe");
    return isProgram || isAnyOf(extensionOf(path), refusedExtensions) || isSettings(path) ||
           liesIn(lower(path), lower(m_folder.controls()));
}

const std::string& FileGuard::readable(const std::string& path) const
{
    if (isSettings(path))
        throw Error("Access denied: " + path);
    return path;
}

std::vector<std::string> FileGuard::insideFolders() const
{
    // "Data" is named too because the user may have made it a link to another disk.
    std::vector<std::string> folders{m_folder.path(), m_folder.data()};
    // An instruction can make any folder the macro folder, so it counts only if the user chose it.
    const auto chosen = folderOf(m_macros.openedByUser);
    if (!chosen.empty() && folderOf(m_folder.macro(m_macros.currentFile)) == chosen)
        folders.emplace_back(chosen);
    return folders;
}

bool FileGuard::isInside(const std::string& path) const
{
    return std::ranges::any_of(insideFolders(),
                               [&](const std::string& folder) { return liesIn(path, folder); });
}

bool FileGuard::isNamedInside(std::string_view name) const
{
    const auto written = replaceAll(writtenName(name), "\\", "/");
    const auto whole = isAbsoluteName(written) ? written : concat(m_folder.path(), "/Data/", written);
    const auto asWritten = lower(std::filesystem::path(whole).lexically_normal().native());
    return std::ranges::any_of(insideFolders(),
                               [&](const std::string& folder) { return liesIn(asWritten, lower(folder)); });
}

bool FileGuard::opensInside(const Descriptor& folder) const
{
    return std::ranges::any_of(insideFolders(), [&](const std::string& inside) {
        const auto id = idOf(inside);
        return id && liesIn(folder, *id);
    });
}

/// Besides the programs' own files, the folder holds the lock and the temporary files of their writes.
bool FileGuard::isSettings(const std::string& path) const
{
    // Names in instructions find a file whatever its case, so any spelling of the folder counts. A second
    // name of a settings file is known by the file itself.
    const auto file = idOf(path);
    return liesIn(lower(path), lower(m_settingsFolder)) || (file && isSettingsFile(*file));
}

/// Asked again each time, since every save of the settings puts a new file in the old one's place.
bool FileGuard::isSettingsFile(const FileId& file) const
{
    return std::ranges::any_of(m_settingsFiles, [&](const std::string& name) { return idOf(name) == file; });
}

void FileGuard::checkFolder(const Descriptor& folder, const std::string& path) const
{
    if (const auto settings = idOf(m_settingsFolder); settings && liesIn(folder, *settings))
        throw Error("Access denied: " + path);
    // A name that lies inside passed without a question, so what it led to must lie inside too, whatever
    // was done to the folders on its way since.
    if (m_security.mnuReqApp && isInside(path) && !opensInside(folder))
        throw Error("Access denied, since it no longer lies inside the program's folder: " + path);
}

void FileGuard::checkFile(const Descriptor& file, const std::string& path) const
{
    if (isSettingsFile(file.id()))
        throw Error("Access denied: " + path);
}

void FileGuard::addInstructions(InstructionTable& table)
{
    table.add("SECR", [this](Argument a) {
        if (a.isOn())
            m_security.mnuReqApp = true;
        else if (m_prompts.askPermission(concat("File security is being DISABLED.", lineEnd, "Allow?")))
            m_security.mnuReqApp = false;
    });
}

} // namespace orvandel
