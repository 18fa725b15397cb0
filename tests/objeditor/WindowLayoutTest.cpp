#include "objeditor/EditorBench.h"

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace orvandel {

namespace {

using testing::IsEmpty;

/// Visible widgets of the window that share a parent and cover some of the same pixels. The parts of Qt's
/// own compound widgets are left out, since they are laid over each other on purpose.
std::vector<std::string> overlaps(const QWidget& window)
{
    std::vector<std::string> found;
    const auto nameOf = [](const QWidget* widget) {
        return widget->objectName().isEmpty() ? std::string(widget->metaObject()->className())
                                              : widget->objectName().toStdString();
    };
    QList<QWidget*> parents = window.findChildren<QWidget*>();
    parents.append(const_cast<QWidget*>(&window));
    for (const QWidget* parent : parents) {
        if (qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QTabWidget*>(parent) ||
            qobject_cast<const QLineEdit*>(parent) || qobject_cast<const QComboBox*>(parent))
            continue;
        QList<QWidget*> shown = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        shown.removeIf(
            [&](const QWidget* child) { return child->isWindow() || !child->isVisibleTo(&window); });
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    found.push_back(nameOf(shown[i]) + " over " + nameOf(shown[j]));
            }
        }
    }
    return found;
}

TEST_F(ObjectEditing, ALowWindowScrollsItsPageAndNothingOverlaps)
{
    folder.ship("Controls");
    state().security.mnuReqApp = false;
    send("!POBJ oMeter.M=10,70\r!POBJ oList.L=30,70\r!POBJ oImgBut.I=50,70\r!POBJ Vistrel_OBJ.V=70,70");
    editor().show();
    // A screen of 800 by 500, less a frame and a title bar.
    const QSize room(780, 460);
    EXPECT_EQ(editor().minimumSizeHint().boundedTo(room), editor().minimumSizeHint());

    auto& cmdOK = child<QWidget>(editor(), "cmdOK");
    QWidget* page = cmdOK.parentWidget();
    while (page && !qobject_cast<QScrollArea*>(page))
        page = page->parentWidget();
    ASSERT_TRUE(page);
    auto& scroller = *static_cast<QScrollArea*>(page);
    for (const char* name : {"M", "L", "I", "V"}) {
        edit(name);
        EXPECT_EQ(scroller.verticalScrollBar()->value(), 0) << "another object opens at the top: " << name;
        for (const QSize size : {room, editor().minimumSizeHint()}) {
            editor().resize(size);
            catchUp();
            EXPECT_THAT(overlaps(editor()), IsEmpty()) << name << " at " << size.height();

            scroller.ensureWidgetVisible(&cmdOK, 0, 0);
            const QWidget* view = scroller.viewport();
            EXPECT_TRUE(view->rect().contains({cmdOK.mapTo(view, QPoint()), cmdOK.size()}))
                << name << " at " << size.height();
        }
    }
}

} // namespace

} // namespace orvandel
