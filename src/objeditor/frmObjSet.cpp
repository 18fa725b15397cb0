#include "objeditor/frmObjSet.h"

#include "objects/PlotObjects.h"
#include "objeditor/Scroller.h"
#include "objeditor/pages/ObjectPage.h"
#include "objeditor/pages/SpecialPages.h"
#include "objeditor/palettes/ConfigTab.h"
#include "objeditor/palettes/KindPalette.h"
#include "objeditor/palettes/MediaBrowser.h"
#include "objeditor/palettes/PluginFiles.h"
#include "objeditor/palettes/ValuePalette.h"
#include "platform/Widgets.h"

#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>

namespace orvandel {

namespace {

/// At the left edge of the screen, over the plot: the room for objects lies to the right of it.
constexpr QRect defaultTwips{0, 1800, 9900, 8400};

QString entryOf(const TypePlotObj& object)
{
    return toQString(concat(replaceAll(object.Name(), "POBJ:  ", ""), "--", after(object.pType(), ':')));
}

} // namespace

frmObjSet::frmObjSet(QWidget* parent, const ObjectEditorNeeds& needs, const Signal<>& macroEditorRequested)
    : ToolWindow(parent, "frmObjSet", "Plot Object Configuration Editor",
                 {needs.store.section(), "ObjSet", defaultTwips, ""})
    , m_needs(needs)
    , m_knownCount(needs.objects.objTable.objCount())
    , m_frameUpdate(this, [this] { catchUp(); })
{
    auto* plugInFiles = new PluginFiles(needs);
    auto* SSTab1 = named<QTabWidget>("SSTab1");
    SSTab1->addTab(new Scroller(makeKindPalette(plugInFiles)), "Objects");
    SSTab1->addTab(new Scroller(new MediaBrowser(needs)), "Media");
    SSTab1->addTab(new Scroller(new ValuePalette(needs.folder)), "Col/Val");
    SSTab1->setCurrentIndex(
        SSTab1->addTab(new Scroller(makeConfigTab(needs, macroEditorRequested)), "Config"));
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setFixedWidth(SSTab1->minimumSizeHint().width());

    auto* right = new QStackedWidget;
    right->addWidget(makeWorkArea());
    right->addWidget(plugInFiles->picControl());
    plugInFiles->isPreviewing.watch(this, [right](bool on) { right->setCurrentIndex(on ? 1 : 0); });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addWidget(right, 1);

    followPanel();
    showSpecial(0);
}

frmObjSet::~frmObjSet()
{
    // A box acts when it loses the focus, which must not happen while the window is half gone.
    if (QWidget* box = focusWidget())
        box->clearFocus();
}

QWidget* frmObjSet::makeWorkArea()
{
    drpObjects = named<QComboBox>("drpObjects");
    drpObjects->setAccessibleName("Object");
    drpObjects->setMaxVisibleItems(20);
    drpObjects->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(drpObjects, &QComboBox::activated, this, &frmObjSet::drpObjects_Click);

    chkUnlock = named<QCheckBox>("chkUnlock", "Unlock Plot Objects");
    chkUnlock->setToolTip("Allows repositioning of objects");
    connect(chkUnlock, &QCheckBox::clicked, this, &frmObjSet::queueLock);

    auto* area = new QWidget;
    auto* layout = new QGridLayout(area);
    layout->setContentsMargins({});
    layout->addWidget(drpObjects, 0, 0);
    layout->addWidget(chkUnlock, 0, 1);
    layout->setColumnStretch(0, 1);

    m_pages = new QStackedWidget;
    m_specialPages = makeSpecialPages(m_needs);
    for (SpecialPage* page : m_specialPages)
        m_pages->addWidget(page);
    m_objectPage = new ObjectPage(m_needs);
    m_objectPage->deleted.connect([this] {
        const ObjectTable& table = m_needs.objects.objTable;
        showObject(table.at(table.objCount()));
    });
    m_pages->addWidget(m_objectPage);
    m_pageScroller = new Scroller(m_pages);
    layout->addWidget(m_pageScroller, 1, 0, 1, 2);
    return area;
}

void frmObjSet::followPanel()
{
    PlotObjects& objects = m_needs.objects;
    objects.objTable.changed.connect(this, [this] { noteTableChange(); });
    objects.objTable.objLock.watch(this, [this](bool locked) { chkUnlock->setChecked(!locked); });
    objects.objectMoved.connect(this, [this, &objects] {
        // Otherwise pending edits would carry the old position back to the object.
        if (m_objectPage->object() == objects.objTable.curObj.lock())
            m_objectPage->loadPosition();
        Load_object();
    });
    objects.objectDropped.connect(this, [this, &objects] {
        // An empty panel cannot be unlocked, so the box may have been ticked in vain.
        if (chkUnlock->isChecked() && objects.objTable.objLock)
            queueLock();
        Load_object();
        activateWindow();
        m_objectPage->focusName();
    });
}

void frmObjSet::noteTableChange()
{
    const std::size_t count = m_needs.objects.objTable.objCount();
    const bool wasCreated = count > std::exchange(m_knownCount, count);
    const bool isPageOrphaned = m_pages->currentWidget() == m_objectPage && !m_objectPage->object();
    m_backToFirstPage |= wasCreated || isPageOrphaned || count == 0;
    m_frameUpdate.request();
}

void frmObjSet::catchUp()
{
    if (m_backToFirstPage)
        showSpecial(0);
    else
        load_names();
}

void frmObjSet::Load_object()
{
    const ObjectPointer object = m_needs.objects.objTable.curObj.lock();
    applyPendingEdits();
    if (object)
        showObject(object);
}

void frmObjSet::applyPendingEdits()
{
    m_objectPage->applyPendingEdits();
}

void frmObjSet::load_names()
{
    drpObjects->clear();
    m_listed.clear();
    for (const SpecialPage* page : m_specialPages)
        drpObjects->addItem(page->title());
    int position = m_pages->currentIndex();
    for (const ObjectPointer& object : m_needs.objects.objTable.objects()) {
        if (object == m_objectPage->object())
            position = drpObjects->count();
        drpObjects->addItem(entryOf(*object));
        m_listed.emplace_back(object);
    }
    drpObjects->setCurrentIndex(position);
}

void frmObjSet::drpObjects_Click(int position)
{
    if (std::size_t(position) < m_specialPages.size())
        showSpecial(position);
    else
        showObject(m_listed[std::size_t(position) - m_specialPages.size()].lock());
}

void frmObjSet::showSpecial(int position)
{
    m_backToFirstPage = false;
    SpecialPage* page = m_specialPages[std::size_t(position)];
    page->load();
    turnTo(page, m_pages->currentWidget() != page);
    m_objectPage->load(nullptr);
    load_names();
}

void frmObjSet::showObject(const ObjectPointer& object)
{
    if (!object)
        return showSpecial(0);
    m_backToFirstPage = false;
    m_needs.objects.objTable.curObj = object;
    const bool isAnother = m_pages->currentWidget() != m_objectPage || m_objectPage->object() != object;
    m_objectPage->load(object);
    turnTo(m_objectPage, isAnother);
    load_names();
}

void frmObjSet::turnTo(QWidget* page, bool isAnother)
{
    // A page that is loaded anew, after an edit or a move, stays where the user has scrolled to.
    if (isAnother)
        m_pageScroller->verticalScrollBar()->setValue(0);
    m_pages->setCurrentWidget(page);
}

void frmObjSet::queueLock()
{
    m_needs.queue(chkUnlock->isChecked() ? "!POBJ unlock" : "!POBJ lock");
}

} // namespace orvandel
