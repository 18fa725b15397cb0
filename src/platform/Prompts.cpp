#include "platform/Prompts.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/WindowStacking.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <array>

namespace orvandel {

namespace {

QString titleOf(std::string_view title)
{
    return title.empty() ? QApplication::applicationName() : toQString(title);
}

/// The window that a press of a key or of a mouse button is given in, or none for any other event. A menu
/// that pops up belongs to the window that it was opened from.
QWidget* windowOf(QObject& receiver, QEvent::Type event)
{
    QWidget* window = nullptr;
    if (event == QEvent::KeyPress || event == QEvent::ShortcutOverride)
        window = QApplication::activeWindow();
    else if (event == QEvent::MouseButtonPress && receiver.isWidgetType())
        window = static_cast<QWidget&>(receiver).window();
    while (window && window->windowType() == Qt::Popup)
        window = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    return window;
}

/// Whether the user can see the window, and so a box in front of it.
bool isShown(const QWidget* window)
{
    return window && window->isVisible() && !window->isMinimized();
}

/// The program's window of that object name, where it is shown.
QWidget* shownWindow(std::string_view name)
{
    const QString wanted = toQString(name);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == wanted && isShown(window))
            return window;
    }
    return nullptr;
}

/// Makes `window` the box's parent, so that the box is placed over it and the window manager keeps it in
/// front of it. A window that may close itself, and so delete its children, while the box is up is only the
/// box's owner on the screen. A box of the main window comes in front of the tool windows too
/// (DialogsInFront).
void placeInFront(QWidget& box, QWidget* window)
{
    if (!window)
        return;
    if (window->testAttribute(Qt::WA_DeleteOnClose)) {
        box.winId();
        box.windowHandle()->setTransientParent(window->windowHandle());
    } else {
        box.setParent(window, box.windowFlags());
    }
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

/// Notes the window that the user works in: the one that took the last press of a key or of a mouse
/// button, outside the boxes. A command runs in the window that it was given in, and its boxes belong in
/// front of that window. The active one may be another by then, or none at all, as right after an earlier
/// box has closed; and a window manager puts a box that has no owner behind the window that has the focus.
class DesktopPrompts::UserWindow final : public QObject {
public:
    UserWindow() { QCoreApplication::instance()->installEventFilter(this); }

    /// None while it is hidden.
    QWidget* window() const { return isShown(m_window) ? m_window.data() : nullptr; }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // What the user does in a box is done for the window behind it.
        QWidget* window = windowOf(*receiver, event->type());
        if (window && !QApplication::activeModalWidget())
            m_window = window;
        return false;
    }

    QPointer<QWidget> m_window;
};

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

DesktopPrompts::DesktopPrompts()
    : m_userWindow(std::make_unique<UserWindow>())
    , m_dialogsInFront(std::make_unique<DialogsInFront>())
    , m_toolWindowsAfloat(std::make_unique<ToolWindowsAfloat>())
{
}

DesktopPrompts::~DesktopPrompts() = default;

/// The window that a box stands in front of. A box that opens while another is up, such as one that a wait
/// box's work asks, belongs in front of that one; any other in front of the window that it is about, or
/// else of the one that the user works in.
QWidget* DesktopPrompts::owner(std::string_view about) const
{
    if (QWidget* box = QApplication::activeModalWidget())
        return box;
    if (QWidget* window = about.empty() ? nullptr : shownWindow(about))
        return window;
    if (QWidget* window = m_userWindow->window())
        return window;
    return QApplication::activeWindow();
}

Answer DesktopPrompts::show(const MessageBox& box)
{
    // Boxes often quote a path, so their texts are decoded as paths are.
    QMessageBox dialog(toQt(box.icon), titleOf(box.title), {}, QMessageBox::Ok);
    placeInFront(dialog, owner(box.window));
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
    QInputDialog dialog;
    placeInFront(dialog, owner());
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
    QFileDialog dialog(nullptr, toQString(box.title), start.folder, toQString(box.filter));
    placeInFront(dialog, owner());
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
    QColorDialog dialog(toQColor(initial));
    placeInFront(dialog, owner());
    dialog.exec();
    const QColor colour = dialog.selectedColor();
    return colour.isValid() ? std::optional(toColour(colour)) : std::nullopt;
}

bool DesktopPrompts::waitFor(const WaitBox& box)
{
    using namespace std::chrono_literals;
    if (box.endsWithin(200ms))
        return true;

    QProgressDialog dialog(toQPath(box.text), "Cancel", 0, 0);
    placeInFront(dialog, owner());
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
