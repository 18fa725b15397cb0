#include "support/Files.h"

#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <csignal>
#include <filesystem>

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
