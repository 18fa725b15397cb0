#include "platform/TextFile.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QtGlobal>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {

namespace {

constexpr qint64 largestFile = qint64(1) << 30;

[[noreturn]] void failWithReason(const std::string& path)
{
    throw Error(concat(std::strerror(errno), ": ", path));
}

void writeAll(const Descriptor& file, const std::string& path, std::string_view content)
{
    while (!content.empty()) {
        const auto written = ::write(file.get(), content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            failWithReason(path);
        content.remove_prefix(std::size_t(written));
    }
}

/// A new file beside `name`, with a name of its own that nothing else has.
std::pair<Descriptor, std::string> createBeside(const Descriptor& folder, std::string_view name,
                                                const std::string& path)
{
    static unsigned made = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto unique = (std::uint64_t(getpid()) << 32) ^ (std::uint64_t(++made) << 16) ^
                            std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
        char digits[8]{};
        std::to_chars(std::begin(digits), std::end(digits), unique & 0xffffff, 16);
        auto temporary = concat(name, '.', digits);
        Descriptor file(
            openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file)
            return {std::move(file), std::move(temporary)};
        if (errno != EEXIST)
            break;
    }
    failWithReason(path);
}

/// Gives the new file the old one's owner and group; says whether it has them. Only root may give a file to
/// another user, and a user only a group of its own: where the system refuses, the file is the writer's, with
/// the old one's mode all the same.
bool keepOwner(const Descriptor& file, const struct stat& old)
{
    return fchown(file.get(), old.st_uid, old.st_gid) == 0 || fchown(file.get(), uid_t(-1), old.st_gid) == 0;
}

} // namespace

bool isRegularFile(const std::string& path)
{
    return stampOf(path).has_value();
}

std::optional<FileStamp> stampOf(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return FileStamp{status.st_ino, status.st_size,
                     status.st_ctim.tv_sec * 1'000'000'000 + status.st_ctim.tv_nsec};
}

std::string readFile(const std::string& path, const AccessCheck& check)
{
    const auto file = openFile(path, O_RDONLY, check);
    struct stat status {};
    fstat(file.get(), &status);
    if (status.st_size > largestFile)
        throw Error("File too large: " + path);
    std::string content(std::size_t(status.st_size), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        const auto size = ::read(file.get(), content.data() + done, content.size() - done);
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0)
            failWithReason(path);
        if (size == 0)
            break;
        done += std::size_t(size);
    }
    content.resize(done);
    return content;
}

void writeFile(const std::string& path, std::string_view content, const AccessCheck& check)
{
    writeFileInPieces(
        path, [&](const FileSink& sink) { sink(content); }, check);
}

void writeFileInPieces(const std::string& path, const std::function<void(const FileSink&)>& produce,
                       const AccessCheck& check)
{
    const auto place = placeOf(path, check);
    const auto& folder = place.folder;
    const auto& name = place.name;
    std::optional<struct stat> kept;
    struct stat status {};
    if (fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        // The file that is replaced is judged like one that is written to, and keeps its permissions, owner
        // and group. It need not be readable for that.
        const auto old = place.open(O_PATH, check);
        fstat(old.get(), &status);
        kept = status;
    }
    auto [file, temporary] = createBeside(folder, name, place.path);
    try {
        if (kept) {
            keepOwner(file, *kept);
            if (fchmod(file.get(), kept->st_mode & 07777) != 0)
                failWithReason(path);
        }
        produce([&](std::string_view piece) { writeAll(file, path, piece); });
        if (fsync(file.get()) != 0 ||
            renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0)
            failWithReason(path);
    } catch (...) {
        unlinkat(folder.get(), temporary.c_str(), 0);
        throw;
    }
}

void appendToFile(const std::string& path, std::string_view content, const AccessCheck& check)
{
    writeAll(openFile(path, O_WRONLY | O_APPEND | O_CREAT, check), path, content);
}

void removeFile(const std::string& path, const AccessCheck& check)
{
    const auto folder = openFolderOf(path, check);
    if (unlinkat(folder.get(), std::string(fileNameOf(path)).c_str(), 0) != 0)
        failWithReason(path);
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end =
            std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
        lines.emplace_back(text.begin(), end);
        text.remove_prefix(lines.back().size());
        text = from(text, text.starts_with(lineEnd) ? 2 : 1);
    }
    return lines;
}

std::string withLineEnds(std::string_view text, std::string_view end)
{
    const bool ended = text.ends_with('\r') || text.ends_with('\n');
    return concat(join(splitLines(text), end), ended ? end : "");
}

} // namespace orvandel
