#pragma once

#include <QDialog>

namespace orvandel {

class ProgramFolder;
class Shell;

/// The product's name and version, and a link to its guide. It deletes itself when it closes.
class frmAbout final : public QDialog {
public:
    frmAbout(QWidget* parent, const ProgramFolder& folder, Shell& shell);
};

} // namespace orvandel
