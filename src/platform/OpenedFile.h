#pragma once

// Files opened by what they are rather than by what their names say. A folder is opened first and the file
// in it after, and each is judged once it is open, so that no link, no second name and no change made
// between a judgement and the open can lead to another file than the one judged.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <sys/types.h>

class QFile;

namespace orvandel {

/// A file or folder, whatever names and links lead to it.
struct FileId {
    dev_t device;
    ino_t inode;

    bool operator==(const FileId&) const = default;
};

/// Nothing if nothing lies there. Links are followed.
std::optional<FileId> idOf(const std::string& path);

/// Owns an open descriptor.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1)
        : m_descriptor(descriptor)
    {
    }
    Descriptor(Descriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1))
    {
    }
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }
    FileId id() const;
    /// Hands the descriptor on, to be closed by whoever takes it.
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

/// Whether an open folder is `folder` or lies below it, however it was reached.
bool liesIn(const Descriptor& opened, const FileId& folder);

/// Judges what a path has led to, once it is open. Each refuses by throwing.
class AccessCheck {
public:
    /// `folder` is the folder in which a file is about to be opened, created or removed. `path` is the name
    /// that led there: where a link in the file's place was followed, the name of the link.
    virtual void checkFolder(const Descriptor& folder, const std::string& path) const = 0;
    /// `file` is a regular file, open for reading or writing.
    virtual void checkFile(const Descriptor& file, const std::string& path) const = 0;

protected:
    ~AccessCheck() = default;
};

/// Lets every file through: for the files that the program names itself.
const AccessCheck& anyFile();

/// The folder of `path`, held open. Links on the way are followed; `check` judges where they led.
Descriptor openFolderOf(const std::string& path, const AccessCheck& check);

/// Where a file lies: its folder, held open and judged, and its name there.
struct Place {
    Descriptor folder;
    std::string name;
    /// For messages.
    std::string path;

    /// The regular file, opened with `flags` for open(), O_CREAT among them if it may be made, or O_PATH
    /// only to judge it. A link found in its place now is not followed.
    Descriptor open(int flags, const AccessCheck& check) const;
};
/// The place of `path`, or of where it leads if its last component is a link. That link is followed once:
/// the folder and the file it leads to are judged like any other.
Place placeOf(const std::string& path, const AccessCheck& check);

/// placeOf(path).open(flags, check).
Descriptor openFile(const std::string& path, int flags, const AccessCheck& check);

/// Opens `file` for reading on what `path` leads to, once `check` has judged it. Fails with the reason.
void openForReading(QFile& file, const std::string& path, const AccessCheck& check);

} // namespace orvandel
