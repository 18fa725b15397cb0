#include "ui/frmMain.h"

#include "core/KeywordTable.h"
#include "core/Options.h"
#include "objects/Panel.h"
#include "platform/Icons.h"
#include "platform/Number.h"
#include "platform/Widgets.h"
#include "ui/MainMenus.h"
#include "ui/MainStatusBar.h"
#include "ui/MainToolBar.h"
#include "ui/MainWindowNeeds.h"
#include "ui/Product.h"
#include "ui/ScaleStrip.h"
#include "ui/SmallWindows.h"
#include "ui/WindowState.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QMenu>
#include <QScreen>

namespace orvandel {

namespace {

constexpr QSize smallestPanel(333, 90);

QString captionFor(std::string_view plotTitle)
{
    // Qt reads "[*]" in a caption as a placeholder, unless it is doubled.
    const QString title = toQString(trim(plotTitle)).replace("[*]", "[*][*]");
    return title.isEmpty() ? productName : title + " - " + productName;
}

} // namespace

frmMain::frmMain(const MainWindowNeeds& needs)
    : m_options(needs.windowOptions)
    , m_placement{needs.store.section(), "Main", {1000, 1000, 6500, 6500}}
    , m_smallWindows(std::make_unique<SmallWindows>(this, needs))
{
    setObjectName("frmMain");
    QApplication::setWindowIcon(programIcon());
    m_options.plotTitle.watch(this, [this](const std::string& title) { setWindowTitle(captionFor(title)); });

    addMainMenus(*this, needs);
    addBars(needs);

    m_placementCheck.setSingleShot(true);
    m_placementCheck.setInterval(200);
    connect(&m_placementCheck, &QTimer::timeout, this, [this] { checkPlacement(); });
}

frmMain::~frmMain() = default;

void frmMain::addBars(const MainWindowNeeds& needs)
{
    auto* tbToolBar = new MainToolBar(*this);
    addToolBar(tbToolBar);
    // Qt's own menu on the toolbar would hide it behind the back of `mnuShowTool`.
    setContextMenuPolicy(Qt::NoContextMenu);
    setStatusBar(new MainStatusBar(needs));

    auto* frmT = new ScaleStrip(needs);
    auto* PicBack = new Panel(needs.objects, needs.plot, needs.windowOptions);
    PicBack->setMinimumSize(smallestPanel);
    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(frmT);
    column->addWidget(PicBack, 1);

    // A text box keeps keys such as Ctrl+A for itself, so none holds the focus longer than it is typed in.
    PicBack->setFocus();
    frmT->finished.connect(PicBack, [PicBack] { PicBack->setFocus(); });

    m_options.mnuShowTool.watch(tbToolBar, [tbToolBar](bool on) { tbToolBar->setVisible(on); });
    m_options.mnuShowStatus.watch(frmT, [frmT](bool on) { frmT->setVisible(on); });
}

void frmMain::addInstructions(InstructionTable& table)
{
    table.addSwitch("TBAR", m_options.mnuShowTool);
    table.addSwitch("SBAR", m_options.mnuShowStatus);
    table.addSwitch("MENU", m_options.mnuShowMenu);
    table.add("APER", [this](Argument a) { setScreenShare(a.fields()); });
    m_smallWindows->addInstructions(table);
}

void frmMain::showMacroMenu(QPoint place)
{
    findChild<QMenu*>("mnuMacButtons")->popup(place);
}

void frmMain::setScreenShare(const Fields& percentages)
{
    const double x = toNumber(before(percentages[0], '%'));
    if (x >= 100) {
        setWindowState(Qt::WindowMaximized);
        m_placementCheck.start();
        return;
    }
    const double y = trim(percentages[1]).empty() ? x : percentages.number(1);
    const QRect room = screen()->availableGeometry();
    const QSize whole = screen()->size();
    const QSize wanted(clampToInt(whole.width() * std::max(x, 0.0) / 100, 0, room.width()),
                       clampToInt(whole.height() * std::clamp(y, 0.0, 100.0) / 100, 0, room.height()));
    setWindowState(Qt::WindowNoState);
    resize(wanted.expandedTo(minimumSizeHint()));

    const QRect frame = frameGeometry();
    if (!room.contains(frame)) {
        move(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
             std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    }
}

void frmMain::load_Size()
{
    ensurePolished();
    const int toolBarWidth = findChild<QToolBar*>("tbToolBar")->sizeHint().width() * twipsPerPixel;
    m_placement.defaultTwips.setWidth(std::max(m_placement.defaultTwips.width(), toolBarWidth));
    m_placement.restore(*this);
    setWindowState(windowStateOf(m_placement.section.getNumber("MainState", 2)));
}

void frmMain::savePlacements() const
{
    // A window closed from the task bar would otherwise come back as an icon at the next start.
    if (!isMinimized())
        m_placement.section.saveNumber("MainState", storedStateOf(*this));
    m_placement.save(*this);
    for (const QObject* child : children()) {
        if (const auto* window = dynamic_cast<const ToolWindow*>(child))
            window->savePlacement();
    }
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        m_placementCheck.start();
}

/// The frame is known only once the window is shown. And without a window manager, nobody acts on the
/// request to maximise.
void frmMain::checkPlacement()
{
    const QRect room = screen()->availableGeometry();
    const bool isUnframed = frameGeometry() == geometry();
    if (windowState() == Qt::WindowNoState)
        keepOnScreen(*this, room);
    else if (isMaximized() && isUnframed && width() < room.width() && height() < room.height())
        setGeometry(room);
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized() != std::exchange(m_isMinimised, isMinimized()))
        takeWindowsAlong(isMinimized());
}

/// A window manager minimises only the windows that a window owns, and the tool windows belong to the whole
/// program, so that each can be minimised alone.
void frmMain::takeWindowsAlong(bool minimised)
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() || child->windowType() != Qt::Dialog || !child->isVisible())
            continue;
        if (auto* tool = dynamic_cast<ToolWindow*>(child))
            tool->followMainWindow(minimised);
        else if (minimised)
            child->setWindowState(child->windowState() | Qt::WindowMinimized);
        else
            child->setWindowState(child->windowState() & ~Qt::WindowMinimized);
    }
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (Form_QueryUnload && !Form_QueryUnload())
        return event->ignore();

    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible())
            child->close();
    }
    unloading.notify();
}

} // namespace orvandel
