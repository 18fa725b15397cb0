#include "platform/Prompts.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProgressDialog>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <array>

namespace orvandel {

namespace {

QString titleOf(std::string_view title)
{
    return title.empty() ? QApplication::applicationName() : toQString(title);
}

/// The active window, unless it is one that may close itself, and so delete its children, under the box.
QWidget* owner()
{
    QWidget* window = QApplication::activeWindow();
    return window && window->testAttribute(Qt::WA_DeleteOnClose) ? nullptr : window;
}

QMessageBox::Icon toQt(MessageBox::Icon icon)
{
    constexpr QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Question,
                                           QMessageBox::Warning, QMessageBox::Critical};
    return icons[int(icon)];
}

/// Tells a file's kind by its name alone. Qt's own provider reads the first bytes of a file whose name does
/// not tell, and a read of some files, such as those in /proc, never returns.
class KindByName final : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::icon(info);
        const QMimeType kind = kindOf(info);
        return QIcon::fromTheme(kind.iconName(),
                                QIcon::fromTheme(kind.genericIconName(), QFileIconProvider::icon(File)));
    }

    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::type(info);
        const QMimeType kind = kindOf(info);
        return kind.comment().isEmpty() ? kind.name() : kind.comment();
    }

private:
    QMimeType kindOf(const QFileInfo& info) const
    {
        return m_kinds.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }

    QMimeDatabase m_kinds;
};

struct Start {
    QString folder;
    QString name;
};

/// Where a box starts: at `path`, unless its folder is missing or lies among the system's special files,
/// which no plot or macro is kept in and whose reading may hang; then in the user's own folder, with the same
/// name.
Start startOf(std::string_view path)
{
    const QFileInfo given(toQPath(path));
    const bool isFolder = given.isDir();
    const QString folder =
        QFileInfo(isFolder ? given.absoluteFilePath() : given.absolutePath()).canonicalFilePath();
    const bool fit =
        !folder.isEmpty() &&
        std::ranges::none_of(std::array{"/proc", "/sys", "/dev"},
                             [path = fromQPath(folder)](const char* system) { return liesIn(path, system); });
    return {fit ? folder : QDir::homePath(), isFolder ? QString() : given.fileName()};
}

/// Each column but the name's is as wide as its widest entry, as files are listed and as their kinds are
/// found.
void fitColumns(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>("treeView");
    if (!list)
        return;
    QHeaderView& header = *list->header();
    header.setStretchLastSection(false);
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
}

} // namespace

void Prompts::inform(std::string_view text)
{
    show({.text = std::string(text)});
}

bool Prompts::ask(std::string_view question)
{
    return show({.text = std::string(question),
                 .icon = MessageBox::Icon::Question,
                 .buttons = MessageBox::Buttons::YesNo}) == Answer::Yes;
}

bool Prompts::askPermission(std::string_view question, std::string_view title)
{
    return show({.text = std::string(question),
                 .title = std::string(title),
                 .icon = MessageBox::Icon::Warning,
                 .buttons = MessageBox::Buttons::YesNo,
                 .defaultAnswer = Answer::No}) == Answer::Yes;
}

bool Prompts::warnOfFailure(const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const Error& error) {
        warnOf(error.what());
        return false;
    }
}

void Prompts::warnOf(std::string_view reason)
{
    show({.text = "An unspecified error occured.",
          .detail = std::string(reason),
          .icon = MessageBox::Icon::Warning});
}

Answer DesktopPrompts::show(const MessageBox& box)
{
    // Boxes often quote a path, so their texts are decoded as paths are.
    QMessageBox dialog(toQt(box.icon), titleOf(box.title), {}, QMessageBox::Ok, owner());
    dialog.setTextFormat(Qt::PlainText);
    dialog.setText(toQPath(withLineEnds(box.text, "\n")));
    dialog.setDetailedText(toQPath(box.detail));
    const bool saves = box.buttons == MessageBox::Buttons::SaveDiscardCancel;
    const QMessageBox::StandardButton yes = saves ? QMessageBox::Save : QMessageBox::Yes;
    const QMessageBox::StandardButton no = saves ? QMessageBox::Discard : QMessageBox::No;
    if (box.buttons != MessageBox::Buttons::Ok) {
        const bool cancel = saves || box.buttons == MessageBox::Buttons::YesNoCancel;
        dialog.setStandardButtons(yes | no | (cancel ? QMessageBox::Cancel : QMessageBox::NoButton));
        dialog.setDefaultButton(box.defaultAnswer == Answer::Yes ? yes : no);
    }
    const int button = dialog.exec();
    return button == yes ? Answer::Yes : button == no ? Answer::No : Answer::Cancel;
}

std::optional<std::string> DesktopPrompts::input(const InputBox& box)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(titleOf(box.title));
    dialog.setLabelText(toCaption(box.prompt));
    dialog.setTextValue(toQString(box.text));
    dialog.findChild<QLabel*>()->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return toBytes(dialog.textValue());
}

std::optional<std::string> DesktopPrompts::chooseFile(const FileBox& box)
{
    // Qt's own box on every desktop, since only it lets the kinds be told by name. The file is chosen only
    // once they are, as choosing it tells its kind.
    const Start start = startOf(box.path);
    KindByName kinds; // outlives the box
    QFileDialog dialog(owner(), toQString(box.title), start.folder, toQString(box.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&kinds);
    dialog.selectFile(start.name);
    fitColumns(dialog);
    dialog.setDefaultSuffix(toQString(box.defaultExtension));
    dialog.setFileMode(box.purpose == FileBox::Purpose::Open ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
    dialog.setAcceptMode(box.purpose == FileBox::Purpose::Save ? QFileDialog::AcceptSave
                                                               : QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return fromQPath(dialog.selectedFiles().first());
}

std::optional<Colour> DesktopPrompts::chooseColour(Colour initial)
{
    const QColor colour = QColorDialog::getColor(toQColor(initial), owner());
    return colour.isValid() ? std::optional(toColour(colour)) : std::nullopt;
}

bool DesktopPrompts::waitFor(const WaitBox& box)
{
    using namespace std::chrono_literals;
    if (box.endsWithin(200ms))
        return true;

    QProgressDialog dialog(toQPath(box.text), "Cancel", 0, 0, owner());
    dialog.setWindowTitle(titleOf({}));
    dialog.findChild<QLabel*>()->setTextFormat(Qt::PlainText);
    QTimer poll;
    poll.callOnTimeout([&] {
        if (box.endsWithin(0ms))
            dialog.accept();
    });
    poll.start(10ms);
    return dialog.exec() == QDialog::Accepted && !dialog.wasCanceled();
}

void DesktopPrompts::beep()
{
    QApplication::beep();
}

} // namespace orvandel
