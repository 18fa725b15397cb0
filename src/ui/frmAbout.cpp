#include "ui/frmAbout.h"

#include "platform/Paths.h"
#include "platform/Widgets.h"
#include "ui/Product.h"
#include "ui/ProductHeading.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace orvandel {

namespace {

/// Plain at rest, blue and underlined under the pointer, red while pressed.
class Hyperlink final : public QLabel {
public:
    explicit Hyperlink(std::function<void()> open)
        : m_open(std::move(open))
    {
        setTextFormat(Qt::PlainText);
        setCursor(Qt::PointingHandCursor);
    }

private:
    void enterEvent(QEnterEvent*) override { highlight(palette().link().color()); }

    void leaveEvent(QEvent*) override
    {
        setPalette({});
        setFont({});
    }

    void mousePressEvent(QMouseEvent*) override { highlight(Qt::red); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!rect().contains(event->pos()))
            return leaveEvent(event);
        highlight(palette().link().color());
        m_open();
    }

    void highlight(const QColor& colour)
    {
        QPalette colours;
        colours.setColor(QPalette::WindowText, colour);
        setPalette(colours);
        QFont underlined;
        underlined.setUnderline(true);
        setFont(underlined);
    }

    std::function<void()> m_open;
};

/// Holds an address for copying, and selects what follows its "//" when it gets the focus.
class AddressBox final : public QLineEdit {
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (const auto slashes = text().indexOf("//"); slashes >= 0)
            setSelection(int(slashes) + 2, int(text().size()));
    }
};

} // namespace

frmAbout::frmAbout(QWidget* parent, const ProgramFolder& folder, const std::function<void()>& openGuide)
    : QDialog(parent)
{
    setObjectName("frmAbout");
    setWindowTitle("About " + QApplication::applicationName());
    setAttribute(Qt::WA_DeleteOnClose);

    const std::string guide = folder.file(guidePage);
    const QString address = "file://" + toQPath(guide);
    auto* lbhyperlink = named<Hyperlink>("lbhyperlink", openGuide);
    lbhyperlink->setText("Open the user guide");
    auto* Text1 = named<AddressBox>("Text1");
    Text1->setReadOnly(true);
    Text1->setText(address);
    Text1->setCursorPosition(0);

    auto* cmdOK = named<QPushButton>("cmdOK", "OK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(20, 20, 20, 14);
    column->addWidget(new ProductHeading(versionText(':')));
    column->addSpacing(10);
    column->addWidget(lbhyperlink, 0, Qt::AlignLeft);
    column->addWidget(Text1);
    column->addSpacing(6);
    column->addWidget(cmdOK, 0, Qt::AlignRight);
    cmdOK->setFocus();
}

} // namespace orvandel
