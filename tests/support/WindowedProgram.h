#pragma once

#include "app/Application.h"
#include "platform/FrameUpdate.h"
#include "support/Program.h"
#include "support/Widgets.h"

#include <QAction>
#include <QTest>

namespace orvandel {

/// The program as a user meets it: through the main window's menus and the windows that they open.
class WindowedProgram : public Program {
protected:
    /// A widget or action of the main window or of a window over it, caught up with the program's state.
    template <class T = QWidget>
    T& find(const QString& name)
    {
        flushFrameUpdates(app().mainWindow);
        return child<T>(app().mainWindow, name);
    }

    /// Clicks a menu item or toolbar button.
    void click(const QString& name)
    {
        find<QAction>(name).trigger();
        settle();
    }

    bool isChecked(const QString& name) { return find<QAction>(name).isChecked(); }

    /// The text of a label, box or menu item.
    std::string textOf(const QString& name)
    {
        return toBytes(find<QObject>(name).property("text").toString());
    }

    void activate(QWidget& window)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

} // namespace orvandel
