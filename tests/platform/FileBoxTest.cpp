#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "support/Files.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gmock/gmock.h>

#include <filesystem>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvandel {
namespace {

using namespace testing;

/// Shows the desktop's file box, lets `look` see it, and cancels it. With `entries` above 0, `look` waits
/// until the box lists that many in its folder, with the kind of each.
void whileShown(const FileBox& box, int entries, const std::function<void(QFileDialog&)>& look)
{
    bool looked = false;
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(shown)) {
            const auto* files = dialog->findChild<QFileSystemModel*>();
            const QModelIndex folder = files->index(dialog->directory().absolutePath());
            const auto allKnown = [&] {
                if (files->rowCount(folder) < entries)
                    return false;
                for (int row = 0; row < entries; ++row) {
                    if (files->index(row, 2, folder).data().toString().isEmpty())
                        return false;
                }
                return true;
            };
            if (entries == 0 || QTest::qWaitFor(allKnown, 10000)) {
                look(*dialog);
                looked = true;
            }
        }
        if (shown)
            shown->close();
    });
    EXPECT_FALSE(DesktopPrompts().chooseFile(box));
    EXPECT_TRUE(looked) << "the box came up and listed its folder";
}

TEST(FileBox, StartsAtItsPathUnlessThatLiesInAMissingOrSystemFolder)
{
    const TemporaryFolder folder;
    folder.write("plots/run.plt", "");
    std::filesystem::create_symlink("/proc/self", folder / "process");
    const std::string home = fromQPath(QDir::homePath());
    const struct {
        std::string path;
        std::string folder;
        std::string name;
    } cases[] = {
        {folder / "plots/run.plt", folder / "plots", "run.plt"},
        {folder / "plots/new.plt", folder / "plots", "new.plt"},
        {folder / "plots", folder / "plots", ""},
        {folder / "gone/trial.plt", home, "trial.plt"},
        {"/proc/trial.plt", home, "trial.plt"},
        {"/proc", home, ""},
        {"/sys/kernel/notes", home, "notes"},
        {"/dev/null", home, "null"},
        {folder / "process/trial.plt", home, "trial.plt"},
    };
    for (const auto& [path, start, name] : cases) {
        whileShown({.purpose = FileBox::Purpose::Save, .path = path}, 0, [&](QFileDialog& dialog) {
            EXPECT_EQ(fromQPath(dialog.directory().absolutePath()), start) << path;
            EXPECT_EQ(fromQPath(dialog.findChild<QLineEdit*>("fileNameEdit")->text()), name) << path;
        });
    }
}

/// A folder of files whose names do not tell every kind, among them a pipe with something in it.
class ListedFolder : public Test {
protected:
    ListedFolder()
    {
        folder.write("notes", "Plain words that a reader could take for text.\n");
        folder.write("data.txt", std::string(192, 'a'));
        folder.write("run.plt", "!TITL Run\r\n");
        folder.write("logs/SDat.txt", "1,2\r\n");
        mkfifo((folder / "pipe").c_str(), 0600);
        // Held open at both ends, the pipe neither blocks its opening nor an early read of it.
        m_pipe = ::open((folder / "pipe").c_str(), O_RDWR | O_NONBLOCK);
        EXPECT_EQ(::write(m_pipe, "x", 1), 1);
    }

    ~ListedFolder() override { ::close(m_pipe); }

    void whileListed(const std::function<void(QFileDialog&)>& look)
    {
        whileShown({.path = folder / "notes", .filter = "All Files (*)"}, 4, look);
    }

    TemporaryFolder folder;

private:
    int m_pipe = -1;
};

TEST_F(ListedFolder, TheBoxOpensNoFileToTellItsKind)
{
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watch, folder.path().c_str(), IN_OPEN), 0);
    std::map<std::string, std::string> kinds;
    whileListed([&](QFileDialog& dialog) {
        const auto* files = dialog.findChild<QFileSystemModel*>();
        const QModelIndex root = files->index(toQPath(folder.path()));
        for (int row = 0; row < files->rowCount(root); ++row)
            kinds[fromQPath(files->index(row, 0, root).data().toString())] =
                fromQPath(files->index(row, 2, root).data().toString());
    });

    std::vector<std::string> opened;
    alignas(inotify_event) char events[4096];
    for (ssize_t size; (size = ::read(watch, events, sizeof events)) > 0;) {
        for (const char* at = events; at < events + size;) {
            const auto& event = *reinterpret_cast<const inotify_event*>(at);
            if (event.len > 0 && !(event.mask & IN_ISDIR))
                opened.emplace_back(event.name);
            at += sizeof(inotify_event) + event.len;
        }
    }
    ::close(watch);
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(kinds, IsSupersetOf({Pair("data.txt", "plain text document"), Pair("logs", "Folder")}));
    EXPECT_THAT(kinds, SizeIs(4)) << "a pipe is not listed";
}

TEST_F(ListedFolder, EachColumnButTheNameIsAsWideAsItsEntries)
{
    whileListed([&](QFileDialog& dialog) {
        const auto& list = *dialog.findChild<QTreeView*>("treeView");
        const QAbstractItemModel& entries = *list.model();
        for (int column = 1; column < list.header()->count(); ++column) {
            for (int row = 0; row < entries.rowCount(list.rootIndex()); ++row) {
                const QModelIndex entry = entries.index(row, column, list.rootIndex());
                EXPECT_GE(list.columnWidth(column), list.sizeHintForIndex(entry).width())
                    << fromQPath(entry.data().toString());
            }
        }
    });
}

} // namespace
} // namespace orvandel
