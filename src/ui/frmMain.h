#pragma once

#include <QMainWindow>

namespace orvandel {

/// The main window.
class frmMain final : public QMainWindow {
public:
    frmMain();
};

} // namespace orvandel
