#include "macroedit/ButtonsPage.h"

#include "macroedit/MacroButtons.h"
#include "macroedit/frmMacButton.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QPushButton>

namespace orvandel {

namespace {

/// A device can send a caption or a code of any length.
constexpr std::size_t mostShown = 400;

} // namespace

ButtonsPage::ButtonsPage(MacroButtons& buttons)
    : m_buttons(buttons)
{
    QFormLayout& group = addGroup("Right-Click to Configure Buttons");
    group.setVerticalSpacing(4);
    for (std::size_t i = 0; i < MacroButtons::count; ++i)
        group.addRow(macroButton(i));

    addButtons({
        button("cmdStandard", "Load", [&buttons] { buttons.cmdStandard_Click(); }),
        button("cmdSetButtons", "Save", [&buttons] { buttons.cmdSetButtons_Click(); }),
        button("cmdDefLoad", "Load Default", [&buttons] { buttons.cmdDefLoad_Click(); }),
        button("cmdDefSet", "Set as Default", [&buttons] { buttons.cmdDefSet_Click(); }),
    });
}

QPushButton* ButtonsPage::macroButton(std::size_t index)
{
    QPushButton* cmdMacButton = button(QString("cmdMacButton%1").arg(index), {},
                                       [this, index] { m_buttons.cmdMacButton_Click(index); });
    cmdMacButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_buttons.captions[index].watch(cmdMacButton, [this, cmdMacButton, index](const std::string&) {
        cmdMacButton->setText(toCaption(m_buttons.shownCaption(index).substr(0, mostShown)));
    });
    m_buttons.macButtonCode[index].watch(cmdMacButton, [cmdMacButton](std::string_view code) {
        cmdMacButton->setToolTip(code.empty() ? QString() : toToolTip(code.substr(0, mostShown)));
    });

    cmdMacButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdMacButton, &QWidget::customContextMenuRequested, this, [this, index] {
        auto* dialog = new frmMacButton(this, m_buttons, index);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setModal(true);
        dialog->show();
    });
    return cmdMacButton;
}

} // namespace orvandel
