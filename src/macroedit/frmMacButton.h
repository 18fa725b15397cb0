#pragma once

#include <QDialog>

namespace orvandel {

class MacroButtons;

/// The dialog in which the user gives one macro button its caption and code.
class frmMacButton final : public QDialog {
public:
    frmMacButton(QWidget* parent, MacroButtons& buttons, std::size_t macButtonIndex);
};

} // namespace orvandel
