#include "files/player/FileBrowser.h"

#include "core/Reports.h"
#include "core/Variables.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QStorageInfo>
#include <QStyle>

namespace orvandel {

namespace {

/// Opens an item on a double click or Enter, also where the desktop activates items on a single click.
class OpeningList : public QListWidget {
public:
    explicit OpeningList(std::function<void(const QListWidgetItem&)> open)
        : m_open(std::move(open))
    {
        setUniformItemSizes(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTextElideMode(Qt::ElideMiddle);
        connect(this, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem* item) { m_open(*item); });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (currentItem() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
            m_open(*currentItem());
        else
            QListWidget::keyPressEvent(event);
    }

private:
    std::function<void(const QListWidgetItem&)> m_open;
};

/// The root, the home folder, and the disks that the user has plugged in.
QStringList drives()
{
    QStringList roots{QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        for (const auto* place : {"/media/", "/mnt/", "/run/media/"}) {
            if (volume.rootPath().startsWith(place))
                roots += volume.rootPath();
        }
    }
    roots.removeDuplicates();
    return roots;
}

} // namespace

FileBrowser::FileBrowser(Reports& reports, const std::string& window)
    : m_reports(reports)
    , Drive1(named<QComboBox>("Drive1"))
    , Dir1(named<OpeningList>("Dir1",
                              [this, window](const QListWidgetItem& item) {
                                  showFolder(fromQPath(item.data(Qt::UserRole).toString()),
                                             window + " Dir1_change  ");
                              }))
    , File1(named<OpeningList>(
          "File1", [this](const QListWidgetItem& item) { fileOpened.notify(pathOf(item.text())); }))
{
    Drive1->addItems(drives());
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(Drive1, &QComboBox::textActivated, this, [this, window](const QString& drive) {
        showFolder(fromQPath(drive), window + " Drive1_change  ");
        selectDrive();
    });
    // A second click on a file counts too, as does choosing one with the keys.
    const auto select = [this](const QListWidgetItem* item) {
        if (item)
            fileSelected.notify(pathOf(item->text()));
    };
    connect(File1, &QListWidget::itemClicked, this, select);
    connect(File1, &QListWidget::currentItemChanged, this, [select](auto* item, auto* previous) {
        if (previous && QGuiApplication::mouseButtons() == Qt::NoButton)
            select(item);
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(Drive1);
    column->addWidget(Dir1, 2);
    column->addWidget(File1, 3);
}

void FileBrowser::showFolder(const std::string& path, std::string_view place)
{
    const QDir folder(toQPath(path));
    if (!folder.exists() || !folder.isReadable())
        return m_reports.ErrTrap(place, "Path not found: " + path);
    m_folder = folder.absolutePath();
    selectDrive();
    listFolders();
    const QSignalBlocker quiet(File1);
    File1->clear();
    File1->addItems(folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void FileBrowser::selectDrive()
{
    for (int i = 0; i < Drive1->count(); ++i) {
        if (i == 0 || liesIn(fromQPath(m_folder), fromQPath(Drive1->itemText(i))))
            Drive1->setCurrentIndex(i);
    }
}

/// The way down to the current folder, and then the folders in it.
void FileBrowser::listFolders()
{
    Dir1->clear();
    int depth = 0;
    const auto add = [&](const QString& name, const QString& path, QStyle::StandardPixmap icon) {
        auto* item = new QListWidgetItem(style()->standardIcon(icon), QString(depth, ' ') + name, Dir1);
        item->setData(Qt::UserRole, path);
    };
    add("/", "/", QStyle::SP_DirOpenIcon);
    QString path;
    for (const QString& name : m_folder.split('/', Qt::SkipEmptyParts)) {
        ++depth;
        add(name, path += '/' + name, QStyle::SP_DirOpenIcon);
    }
    const int current = depth++;
    for (const QString& name :
         QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(name, path + '/' + name, QStyle::SP_DirClosedIcon);
    Dir1->setCurrentRow(current);
}

std::string FileBrowser::pathOf(const QString& fileName) const
{
    return fromQPath(QDir(m_folder).filePath(fileName));
}

std::string macroFolder(const ProgramFolder& program, const MacroFiles& macros)
{
    const std::string folder(folderOf(program.macro(macros.currentFile)));
    return !macros.currentFile.empty() && QFileInfo(toQPath(folder)).isDir() ? folder : program.macro();
}

bool isPictureName(std::string_view name)
{
    constexpr std::string_view pictureTypes[] = {"BMP", "GIF", "JPG", "WMF"};
    return std::ranges::any_of(pictureTypes, [&](auto type) { return endsWithNoCase(name, type); });
}

} // namespace orvandel
