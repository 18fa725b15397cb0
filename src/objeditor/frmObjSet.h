#pragma once

#include "objects/TypePlotObj.h"
#include "objeditor/ObjectEditorNeeds.h"
#include "platform/FrameUpdate.h"
#include "platform/ToolWindow.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QStackedWidget;

namespace orvandel {

class ObjectPage;
class Scroller;
class SpecialPage;

/// The object editor: palettes on the left; on the right a selector, and the page of the special object or
/// plot object that it names.
class frmObjSet final : public ToolWindow {
public:
    frmObjSet(QWidget* parent, const ObjectEditorNeeds& needs, const Signal<>& macroEditorRequested);
    ~frmObjSet() override;

    /// Applies pending edits to the object that is shown, then shows `objTable.curObj`.
    void Load_object();
    void applyPendingEdits();

private:
    QWidget* makeWorkArea();
    void followPanel();
    void noteTableChange();
    void catchUp();

    void load_names();
    void drpObjects_Click(int position);
    void showSpecial(int position);
    void showObject(const ObjectPointer& object);
    void turnTo(QWidget* page, bool isAnother);
    void queueLock();

    const ObjectEditorNeeds& m_needs;
    QComboBox* drpObjects;
    QCheckBox* chkUnlock;
    QStackedWidget* m_pages;
    Scroller* m_pageScroller;
    /// They head the selector, and the stack of pages.
    std::vector<SpecialPage*> m_specialPages;
    ObjectPage* m_objectPage;

    /// The objects that the selector lists. The table may be a frame ahead of it.
    std::vector<ObjectHandle> m_listed;
    std::size_t m_knownCount;
    /// An object was created, or the one on the page is gone.
    bool m_backToFirstPage = false;
    FrameUpdate m_frameUpdate;
};

} // namespace orvandel
