#pragma once

#include <QToolBar>

namespace orvandel {

class frmMain;

/// `tbToolBar`. Each button bears its key as its name and, but for the two editors, stands for a menu item:
/// it clicks that item and follows its check mark.
class MainToolBar final : public QToolBar {
public:
    /// The window's menus must be complete.
    explicit MainToolBar(frmMain& window);

private:
    bool event(QEvent* event) override;
};

} // namespace orvandel
