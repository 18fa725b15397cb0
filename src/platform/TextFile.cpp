#include "platform/TextFile.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

namespace orvandel {

namespace {

constexpr qint64 largestFile = qint64(1) << 30;

[[noreturn]] void fail(const std::string& path, const QFileDevice& file)
{
    throw Error(concat(toBytes(file.errorString()), ": ", path));
}

void open(QFileDevice& file, const std::string& path, QIODevice::OpenMode mode)
{
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw Error("Not a regular file: " + path);
    if (!file.open(mode))
        fail(path, file);
}

void write(QFileDevice& file, const std::string& path, std::string_view content)
{
    const auto size = qint64(content.size());
    if ((size > 0 && file.write(content.data(), size) != size) || !file.flush())
        fail(path, file);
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

std::string readFile(const std::string& path)
{
    QFile file(toQPath(path));
    open(file, path, QIODevice::ReadOnly);
    if (file.size() > largestFile)
        throw Error("File too large: " + path);
    std::string content(std::size_t(file.size()), '\0');
    const auto size = file.read(content.data(), qint64(content.size()));
    if (size < 0)
        fail(path, file);
    content.resize(std::size_t(size));
    return content;
}

void writeFile(const std::string& path, std::string_view content)
{
    writeFileInPieces(path, [&](const FileSink& sink) { sink(content); });
}

void writeFileInPieces(const std::string& path, const std::function<void(const FileSink&)>& produce)
{
    QSaveFile file(toQPath(path));
    open(file, path, QIODevice::WriteOnly);
    produce([&](std::string_view piece) { write(file, path, piece); });
    if (!file.commit())
        fail(path, file);
}

void appendToFile(const std::string& path, std::string_view content)
{
    QFile file(toQPath(path));
    open(file, path, QIODevice::Append);
    write(file, path, content);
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
