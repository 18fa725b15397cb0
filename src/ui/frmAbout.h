#pragma once

#include <QDialog>

#include <functional>

namespace orvandel {

class ProgramFolder;

/// The product's name and version, and a link to its guide. It deletes itself when it closes.
class frmAbout final : public QDialog {
public:
    frmAbout(QWidget* parent, const ProgramFolder& folder, const std::function<void()>& openGuide);
};

} // namespace orvandel
