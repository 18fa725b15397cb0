#include "platform/Paths.h"

#include "platform/Text.h"

#include <QStringDecoder>

#include <filesystem>

namespace orvandel {

namespace {

namespace fs = std::filesystem;

constexpr int mostLinks = 40;

/// The entry of `folder` that `component` means.
fs::path match(const fs::path& folder, std::string_view component)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(folder / component, error)))
        return folder / component;

    component = component.substr(0, component.find_last_not_of(' ') + 1);
    if (component.empty())
        return folder;
    fs::path best;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name == component)
            return entry->path();
        // Of several spellings take the same one every time.
        if (equalsNoCase(name, component) && (best.empty() || entry->path() < best))
            best = entry->path();
    }
    return best.empty() ? folder / component : best;
}

/// Links are followed here, not left to the system, so that one whose target does not exist yet still
/// shows where a write would land.
fs::path walk(fs::path at, std::string_view relative, int& links)
{
    for (const auto component : split(relative, "/")) {
        if (trim(component) == "..") {
            at = at.parent_path();
        } else if (!trim(component).empty() && trim(component) != ".") {
            at = match(at, component);
            std::error_code error;
            const auto target = fs::read_symlink(at, error);
            if (!error && ++links <= mostLinks)
                at = walk(target.is_absolute() ? "/" : at.parent_path(), target.native(), links);
        }
    }
    return at;
}

} // namespace

bool isAbsoluteName(std::string_view name)
{
    return trimLeft(name).starts_with('/') || contains(name, ':');
}

std::string resolvePath(std::string_view name, std::string_view folder)
{
    // The system would end the name at a NUL, behind the back of whoever judged its extension.
    const auto written = fromQPath(toQPath(writtenName(name)));
    const auto whole = isAbsoluteName(written) ? written : concat(folder, '/', written);
    int links = 0;
    return walk("/", replaceAll(whole, "\\", "/"), links);
}

std::string_view writtenName(std::string_view name)
{
    return trim(before(name, '\0'));
}

std::string_view folderOf(std::string_view name)
{
    return name.substr(0, name.find_last_of("/\\") + 1);
}

std::string_view fileNameOf(std::string_view name)
{
    return name.substr(folderOf(name).size());
}

std::string_view extensionOf(std::string_view name)
{
    const auto file = fileNameOf(name);
    return contains(file, '.') ? file.substr(file.rfind('.') + 1) : std::string_view();
}

bool liesIn(std::string_view path, std::string_view folder)
{
    if (folder.ends_with('/'))
        folder.remove_suffix(1);
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

QString toQPath(std::string_view name)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(name.data(), qsizetype(name.size())));
    return utf8.hasError() ? toQString(name) : decoded;
}

std::string fromQPath(const QString& name)
{
    return name.toStdString();
}

ProgramFolder::ProgramFolder(std::string_view path)
    : m_path(resolvePath(path))
{
    // In a read-only folder this fails; the writes that follow report that in their own words.
    std::error_code ignored;
    for (const auto& folder : {data(), macro(), media()})
        fs::create_directory(folder, ignored);
}

} // namespace orvandel
