#include "support/Files.h"

#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <csignal>
#include <filesystem>
#include <random>

#include <sys/stat.h>

namespace orvandel {

namespace fs = std::filesystem;

std::string builtProgramFolder()
{
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "program";
}

std::string TemporaryFolder::path() const
{
    return fs::canonical(fromQPath(m_folder.path()));
}

std::string TemporaryFolder::operator/(std::string_view name) const
{
    return concat(path(), '/', name);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view content) const
{
    const auto file = *this / name;
    fs::create_directories(folderOf(file));
    writeFile(file, content);
    return file;
}

std::string TemporaryFolder::read(std::string_view name) const
{
    return readFile(*this / name);
}

bool TemporaryFolder::has(std::string_view name) const
{
    return fs::exists(*this / name);
}

void TemporaryFolder::ship(std::string_view name) const
{
    fs::copy(concat(builtProgramFolder(), '/', name), *this / name,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

namespace {

void makeFolder(const std::string& path)
{
    fs::create_directory(path);
    fs::permissions(path, fs::perms(0755));
    writeFile(path + "/inside.txt", "the owner's own");
}

void makePipe(const std::string& path)
{
    mkfifo(path.c_str(), 0644);
}

void makeUnclosedSection(const std::string& path)
{
    writeFile(path, "; kept by hand\n[Settings]\nstartupmac=mine.vqm\nBaud=7\n[settings\nPort=2\n");
}

void makeRandomBytes(const std::string& path)
{
    std::mt19937 bytes(6113);
    std::string content = "[Settings]\nstartupmac=mine.vqm\nBaud=7\n";
    for (int i = 0; i < 1 << 20; ++i)
        content += char(bytes());
    writeFile(path, content);
}

/// Laid out as settings, but past any size that settings reach.
void makeHuge(const std::string& path)
{
    std::string content = "[Settings]\nstartupmac=mine.vqm\nBaud=7\n";
    for (int i = 0; content.size() < 5 << 20; ++i)
        content += concat("value", std::to_string(i), "=", std::string(40, 'x'), '\n');
    writeFile(path, content);
}

void makeLinkToZeros(const std::string& path)
{
    fs::create_symlink("/dev/zero", path);
}

/// The folder that should hold the file is a file itself.
void makeFileInPlaceOfFolder(const std::string& path)
{
    const auto folder = fs::path(path).parent_path();
    fs::remove_all(folder);
    writeFile(folder, "[Settings]\nstartupmac=mine.vqm\nBaud=7\n");
}

} // namespace

std::span<const SpoiltSettings> spoiltSettings()
{
    static constexpr SpoiltSettings all[] = {
        {"a folder", makeFolder, "it is a folder"},
        {"a pipe", makePipe, "it is not a regular file"},
        {"an unclosed section", makeUnclosedSection, "it is not laid out as settings are"},
        {"random bytes", makeRandomBytes, "it holds no text"},
        {"a file of 5 MiB", makeHuge, "it is larger than 4 MiB, which no settings are"},
        {"a link to endless zeros", makeLinkToZeros,
         ", which leads to /dev/zero, could not be read (it is not a"},
        {"a file for its folder", makeFileInPlaceOfFolder, "Not a directory"},
    };
    return all;
}

std::string stateOf(const std::string& path)
{
    const auto status = fs::status(path);
    auto state = concat(std::to_string(int(status.type())), ' ', std::to_string(int(status.permissions())));
    if (status.type() == fs::file_type::directory) {
        for (const auto& entry : fs::directory_iterator(path))
            state += concat(' ', entry.path().filename().string(), '=', stateOf(entry.path()));
    } else if (status.type() == fs::file_type::regular) {
        state += concat(' ', std::to_string(std::hash<std::string>()(readFile(path))));
    }
    return state;
}

FullDisk::FullDisk(std::size_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_usual);
    // Past the limit, the kernel would end the process rather than fail the write.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{rlim_t(bytes), m_usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_usual);
    std::signal(SIGXFSZ, m_handler);
}

} // namespace orvandel
