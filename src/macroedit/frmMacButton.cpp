#include "macroedit/frmMacButton.h"

#include "macroedit/MacroButtons.h"
#include "platform/OneByteText.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/Widgets.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace orvandel {

namespace {

QLineEdit* textBox(const QString& name, const std::string& text)
{
    auto* box = holdingOneByteText(named<QLineEdit>(name));
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setText(toQString(text));
    box->setCursorPosition(0);
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 60);
    return box;
}

} // namespace

frmMacButton::frmMacButton(QWidget* parent, MacroButtons& buttons, std::size_t macButtonIndex)
    : QDialog(parent)
{
    setObjectName("frmMacButton");
    setWindowTitle("Macro Button Configuration");
    Setting<std::string>& caption = buttons.captions.at(macButtonIndex);
    Setting<std::string>& code = buttons.macButtonCode.at(macButtonIndex);

    auto* txtCaption = textBox("txtCaption", caption);
    auto* txtCode = textBox("txtCode", code);
    auto* hint = new QLabel;
    auto* bar = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* cmdOK = bar->button(QDialogButtonBox::Ok);
    cmdOK->setObjectName("cmdOK");
    bar->button(QDialogButtonBox::Cancel)->setObjectName("cmdCancel");

    auto* form = new QFormLayout(this);
    form->addRow("Caption:", txtCaption);
    form->addRow("Macro:", txtCode);
    form->addRow(QString(), hint);
    form->addRow(bar);
    form->setSizeConstraint(QLayout::SetFixedSize);

    // In a button file or a macro, the caption ends at the first comma.
    const auto checkCaption = [=] {
        const bool refused = txtCaption->text().contains(',');
        cmdOK->setEnabled(!refused);
        hint->setText(refused ? "A caption cannot hold a comma." : "Use (CR) to separate instructions");
        hint->setForegroundRole(refused ? QPalette::WindowText : QPalette::PlaceholderText);
    };
    checkCaption();
    txtCaption->selectAll();
    connect(txtCaption, &QLineEdit::textChanged, this, checkCaption);

    connect(bar, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(bar, &QDialogButtonBox::accepted, this, [this, txtCaption, txtCode, &caption, &code] {
        // Pasted text can hold line breaks.
        caption = withLineEnds(toBytes(txtCaption->text()), " ");
        code = withLineEnds(toBytes(txtCode->text()), "(CR)");
        accept();
    });
}

} // namespace orvandel
