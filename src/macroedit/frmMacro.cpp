#include "macroedit/frmMacro.h"

#include "core/LineList.h"
#include "core/Options.h"
#include "macroedit/CodeBox.h"
#include "macroedit/MacroEditor.h"
#include "macroedit/SectionPage.h"
#include "platform/Icons.h"
#include "platform/ImmediateLine.h"
#include "platform/OneByteText.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

namespace orvandel {

namespace {

QLabel* labelFor(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

frmMacro::frmMacro(QWidget* parent, const Needs& needs)
    : ToolWindow(parent, "frmMacro", {}, {needs.store.section(), "Macro", {1800, 1545, 11400, 9000}, ""})
    , m_needs(needs)
    , m_lblLastErr(named<QLabel>("lblLastErr"))
    , m_logUpdate(this, [this] { showLastLogEntry(); })
{
    auto* column = new QVBoxLayout(this);
    column->setMenuBar(makeToolBar());
    column->addLayout(makeSections(), 1);
    column->addLayout(makeImmediateLine());

    needs.editor.document.fileName.watch(this, [this](std::string_view path) {
        const std::string& program = m_needs.folder.path();
        setWindowTitle(toQPath(liesIn(path, program) ? path.substr(program.size()) : path));
    });
    needs.lstLog.changed.connect(this, [this] { m_logUpdate.request(); });
    needs.logOptions.chkScroll.changed.connect(this, [this] { m_logUpdate.request(); });
}

void frmMacro::present()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

QWidget* frmMacro::makeToolBar()
{
    MacroEditor& editor = m_needs.editor;
    auto* bar = named<QToolBar>("Toolbar1");
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [&](const char* key, const char* icon, const char* toolTip, const QKeySequence& shortcut,
                         std::function<void()> click) {
        auto* action = named<QAction>(key, namedIcon(icon), key, bar);
        action->setToolTip(toolTip);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, std::move(click));
        bar->addAction(action);
        return static_cast<QToolButton*>(bar->widgetForAction(action));
    };
    add("New", "new", "New Macro", QKeySequence::New, [&] { editor.askForNewMac(); });
    add("Open", "open", "Open Macro", QKeySequence::Open, [&] { editor.OpenMac(); });
    QToolButton* save = add("Save", "save", "Save Macro", QKeySequence::Save, [&] { editor.SaveMac(); });
    bar->addSeparator();
    add("Run", "run", "Run current Macro--Be sure to save first!", {}, [&] { editor.run(); });
    add("Build", "build", "Build all from current plot", {}, [&] { editor.builder.BuildMac(); });

    auto* menu = new QMenu(save);
    menu->addAction("Save As", this, [&] { editor.SaveAsMac(); })->setObjectName("SaveAs");
    save->setMenu(menu);
    save->setPopupMode(QToolButton::MenuButtonPopup);

    // The window has no menus, so the keyboard must reach the buttons.
    for (auto* button : bar->findChildren<QToolButton*>())
        button->setFocusPolicy(Qt::TabFocus);
    return bar;
}

QLayout* frmMacro::makeSections()
{
    auto* lstSections = named<QListWidget>("lstSections");
    lstSections->setToolTip("Select a code section to edit");
    auto* pages = named<QStackedWidget>("frmMac");
    for (std::size_t i = 0; i < macroSectionCount; ++i) {
        auto* page = new SectionPage(m_needs.editor, MacroSection(i));
        pages->addWidget(page);
        auto* entry = new QListWidgetItem(page->listEntry(), lstSections);
        entry->setSizeHint({0, fontMetrics().height() * 7 / 4});
    }
    connect(lstSections, &QListWidget::currentRowChanged, pages, &QStackedWidget::setCurrentIndex);
    lstSections->setCurrentRow(0);
    lstSections->setFixedWidth(fontMetrics().horizontalAdvance("Constant Drawings") +
                               fontMetrics().height() * 2);

    auto* txtHeader = named<CodeBox>("txtHeader", m_needs.editor.document.txtHeader);
    txtHeader->setToolTip("Header information for macro - creator, etc");
    txtHeader->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtHeader->setFixedHeight(txtHeader->fontMetrics().lineSpacing() * 4);

    auto* grid = new QGridLayout;
    grid->addWidget(labelFor("Code Section:", lstSections), 0, 0);
    grid->addWidget(lstSections, 1, 0, 2, 1);
    grid->addWidget(labelFor("Program Header:", txtHeader), 0, 1);
    grid->addWidget(txtHeader, 1, 1);
    grid->addWidget(pages, 2, 1);
    grid->setRowStretch(2, 1);
    lstSections->setFocus();
    return grid;
}

QLayout* frmMacro::makeImmediateLine()
{
    auto* txtImmediate = named<ImmediateLine>("txtImmediate");
    holdingOneByteText(txtImmediate);
    txtImmediate->setToolTip("Immediate text entry");
    txtImmediate->entered.connect([this](const std::string& line) { m_needs.editor.runImmediate(line); });

    m_lblLastErr->setTextFormat(Qt::PlainText);
    m_lblLastErr->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* grid = new QGridLayout;
    grid->addWidget(labelFor("Immediate:", txtImmediate), 0, 0);
    grid->addWidget(txtImmediate, 0, 1);
    grid->addWidget(new QLabel("Last Log Entry:"), 1, 0);
    grid->addWidget(m_lblLastErr, 1, 1);
    grid->setColumnMinimumWidth(0, findChild<QListWidget*>("lstSections")->minimumWidth());
    grid->setColumnStretch(1, 1);
    return grid;
}

void frmMacro::showLastLogEntry()
{
    constexpr std::size_t mostShown = 500;
    const auto& lines = m_needs.lstLog.lines();
    if (m_needs.logOptions.chkScroll)
        m_lblLastErr->setText(lines.empty() ? "" : toQString(lines.back().substr(0, mostShown)).simplified());
}

void frmMacro::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated.notify();
    ToolWindow::changeEvent(event);
}

} // namespace orvandel
