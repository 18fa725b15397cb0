#include "platform/OpenedFile.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {

namespace {

[[noreturn]] void failWithReason(const std::string& path)
{
    throw Error(concat(std::strerror(errno), ": ", path));
}

class Trusting final : public AccessCheck {
public:
    void checkFolder(const Descriptor&, const std::string&) const override {}
    void checkFile(const Descriptor&, const std::string&) const override {}
};

} // namespace

std::optional<FileId> idOf(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return {};
    return FileId{status.st_dev, status.st_ino};
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

Descriptor::~Descriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

FileId Descriptor::id() const
{
    struct stat status {};
    fstat(m_descriptor, &status);
    return {status.st_dev, status.st_ino};
}

bool liesIn(const Descriptor& opened, const FileId& folder)
{
    // ".." of an open folder is where it really lies, whatever names led to it.
    auto id = opened.id();
    Descriptor current;
    while (id != folder) {
        Descriptor parent(
            openat(current ? current.get() : opened.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        const auto parentId = parent ? parent.id() : id;
        // The root is its own parent.
        if (parentId == id)
            return false;
        current = std::move(parent);
        id = parentId;
    }
    return true;
}

const AccessCheck& anyFile()
{
    static const Trusting trusting;
    return trusting;
}

namespace {

/// The folder of `path`, judged as the folder of `judged`: the name that was judged before, where a link
/// in the file's place has led from it to `path` since.
Descriptor openFolder(const std::string& path, const std::string& judged, const AccessCheck& check)
{
    const auto folder = folderOf(path).empty() ? std::string(".") : std::string(folderOf(path));
    Descriptor opened(open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!opened)
        failWithReason(path);
    check.checkFolder(opened, judged);
    return opened;
}

} // namespace

Descriptor openFolderOf(const std::string& path, const AccessCheck& check)
{
    return openFolder(path, path, check);
}

Place placeOf(const std::string& path, const AccessCheck& check)
{
    Place place{openFolderOf(path, check), std::string(fileNameOf(path)), path};
    struct stat status {};
    if (fstatat(place.folder.get(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(status.st_mode))
        return place;
    auto target = resolvePath(path);
    return {openFolder(target, path, check), std::string(fileNameOf(target)), std::move(target)};
}

Descriptor Place::open(int flags, const AccessCheck& check) const
{
    // Not blocking, so that a pipe put in the file's place cannot hold the program up before it is refused.
    Descriptor file(openat(folder.get(), name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!file && errno != ELOOP)
        failWithReason(path);
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw Error("Not a regular file: " + path);
    if ((flags & O_PATH) == 0)
        fcntl(file.get(), F_SETFL, fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    check.checkFile(file, path);
    return file;
}

Descriptor openFile(const std::string& path, int flags, const AccessCheck& check)
{
    return placeOf(path, check).open(flags, check);
}

void openForReading(QFile& file, const std::string& path, const AccessCheck& check)
{
    Descriptor opened = openFile(path, O_RDONLY, check);
    if (!file.open(opened.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        throw Error(concat(toBytes(file.errorString()), ": ", path));
    opened.release();
}

} // namespace orvandel
