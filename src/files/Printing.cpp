#include "files/Printing.h"

#include "core/Reports.h"
#include "files/FileHost.h"
#include "files/Snapshots.h"
#include "plot/Plot.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>

namespace orvandel {

namespace {

// In fractions of the page.
constexpr double leftMargin = 0.05;
constexpr double statusIndent = 0.1;
constexpr double headerTop = 0.03;
constexpr double pictureTop = 0.07;
constexpr double fullWidth = 0.8;
constexpr double rowStep = 0.6;
constexpr double pageBottom = 0.9;

} // namespace

Printing::Printing(const Needs& needs)
    : m_needs(needs)
    , m_failureNotice(needs.clock, needs.prompts)
{
}

Printing::~Printing() = default;

void Printing::addInstructions(InstructionTable& table)
{
    table.add("PRNT", [this](Argument) { mnuFilePrint_Click(); });
    table.add("DPRN", [this](Argument) { mnuKillPrint_Click(); });
    table.add("PSIZ", [this](Argument a) { m_needs.options.printSizePct = a.number(); });
    table.addSwitch("MPRN", m_needs.options.mnuMultiPrint);
}

QPrinter& Printing::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void Printing::mnuFilePrint_Click()
{
    m_needs.reports.showStatus("Printing plot");
    discardingOnFailure(&Printing::addPlot);
}

void Printing::mnuPrintNow_Click()
{
    if (!m_page.empty())
        discardingOnFailure(&Printing::printPage);
}

void Printing::mnuKillPrint_Click()
{
    m_page.clear();
    m_next = {};
    collecting = false;
}

void Printing::mnuFilePageSetup_Click()
{
    // The dialog only chooses the printer and its paper, so it must not promise to print.
    QPrintDialog dialog(&printer(), &m_needs.host.window());
    dialog.setWindowTitle("Page Setup");
    if (const auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
            accept->setText("OK");
    }
    dialog.exec();
}

void Printing::addPlot()
{
    // Where there is no printer, Qt falls back on a PDF file without a name.
    if (printer().outputFormat() == QPrinter::PdfFormat && printer().outputFileName().isEmpty())
        throw Error("No printer is set up. Choose one, or a PDF file, under Print Options, Page Setup.");
    const double size = m_needs.options.printSizePct / 100;
    if (!(size > 0))
        throw Error("The plot size must be above 0 %");

    const QSizeF page = m_needs.plot.viewedImage().size();
    const double aspectRatio = page.width() / page.height();
    const auto caption = replaceAll(toBytes(m_needs.host.window().windowTitle()), "TavrinWare", "");
    m_page.push_back({
        .header = concat(trim(caption), " at ", formatDate(m_needs.clock.now(), dateTimeMask)),
        .status = std::string(trim(*m_needs.windowOptions.txtUserStatus)),
        .picture = m_needs.snapshots.picture(),
        .corner = m_next,
        .width = fullWidth * size,
        .aspectRatio = aspectRatio,
    });
    if (!m_needs.options.mnuMultiPrint)
        return printPage();

    collecting = true;
    m_needs.reports.showStatus("Plot added to the page");
    const double rowHeight = rowStep * size / aspectRatio;
    const bool roomBeside = m_next.x() == 0 && size <= 0.5;
    m_next = roomBeside ? QPointF(0.5, m_next.y()) : QPointF(0, m_next.y() + pictureTop + rowHeight);
    if (m_next.y() + rowHeight > pageBottom)
        printPage();
}

void Printing::printPage()
{
    // A plot to a page leaves the orientation that Page Setup chose; a page of several stays portrait.
    const auto chosen = printer().pageLayout().orientation();
    const QScopeGuard restore([this, chosen, single = !collecting] {
        if (single)
            printer().setPageOrientation(chosen);
    });
    printer().setPageOrientation(collecting ? QPageLayout::Portrait : QPageLayout::Landscape);
    printer().setDocName(toQString(m_page.front().header));
    QPainter painter;
    if (!painter.begin(&printer()))
        throw Error("The printer cannot be opened");
    for (const PrintedPlot& plot : m_page)
        paint(painter, plot);
    if (!painter.end() || printer().printerState() == QPrinter::Error)
        throw Error("The printer did not take the page");
    m_needs.reports.showStatus(m_page.size() == 1 ? "Plot printed" : "Page of plots printed");
    mnuKillPrint_Click();
}

void Printing::paint(QPainter& painter, const PrintedPlot& plot)
{
    const QSizeF page(painter.device()->width(), painter.device()->height());
    const auto at = [&](double x, double y) {
        return QPointF((plot.corner.x() + x) * page.width(), (plot.corner.y() + y) * page.height());
    };
    // The two lines of text just fill the room above the picture.
    const double lineHeight = (pictureTop - headerTop) / 2;
    QFont font = painter.font();
    font.setPixelSize(std::max(1, int(lineHeight * std::min(page.width(), page.height()) * 0.8)));
    painter.setFont(font);
    const double columnEnd = plot.width <= fullWidth / 2 ? 0.5 : 1;
    const auto print = [&](double left, double top, std::string_view text) {
        const QRectF line(at(left, top), at(columnEnd, top + lineHeight));
        painter.drawText(
            line, Qt::TextSingleLine,
            painter.fontMetrics().elidedText(toQString(text), Qt::ElideMiddle, int(line.width())));
    };
    print(leftMargin, headerTop, plot.header);
    print(statusIndent, headerTop + lineHeight, plot.status);

    const QPointF corner = at(leftMargin, pictureTop);
    const double width = std::min({plot.width * page.width(), page.width() - corner.x(),
                                   (page.height() - corner.y()) * plot.aspectRatio});
    painter.drawImage(QRectF(corner, QSizeF(width, width / plot.aspectRatio)), plot.picture);
}

void Printing::discardingOnFailure(void (Printing::*step)())
{
    try {
        (this->*step)();
    } catch (const Error& error) {
        const bool several = m_page.size() > 1;
        mnuKillPrint_Click();
        m_needs.reports.ErrLog(
            concat(several ? "Page of plots not printed: " : "Plot not printed: ", error.what()));
        m_failureNotice.post({.text = "An error occurred printing the plot",
                              .detail = error.what(),
                              .icon = MessageBox::Icon::Warning});
    }
}

} // namespace orvandel
