#pragma once

#include "core/KeywordTable.h"
#include "core/Options.h"
#include "platform/Notice.h"

#include <QImage>

#include <memory>

class QPainter;
class QPrinter;

namespace orvandel {

class FileHost;
class Plot;
class Reports;
class Snapshots;

/// Prints the plot: one to a landscape page, or several that collect on a portrait page until it is full.
class Printing {
public:
    struct Needs {
        FileHost& host;
        Clock& clock;
        Prompts& prompts;
        Reports& reports;
        FileOptions& options;
        const WindowOptions& windowOptions;
        Plot& plot;
        Snapshots& snapshots;
    };

    explicit Printing(const Needs& needs);
    ~Printing();

    void addInstructions(InstructionTable& table);

    // These tell the user of a failure and never throw.
    void mnuFilePrint_Click();
    void mnuPrintNow_Click();
    void mnuKillPrint_Click();
    void mnuFilePageSetup_Click();

    /// Made when first wanted, since looking for printers takes time.
    QPrinter& printer();

    /// A page is being filled: `mnuMultiPrint` and `mnuSize` are disabled.
    Setting<bool> collecting;

private:
    struct PrintedPlot {
        std::string header;
        std::string status;
        QImage picture;
        /// In fractions of the page, like the width.
        QPointF corner;
        double width;
        double aspectRatio;
    };

    void addPlot();
    void printPage();
    static void paint(QPainter& painter, const PrintedPlot& plot);
    void discardingOnFailure(void (Printing::*step)());

    Needs m_needs;
    Notice m_failureNotice;
    std::unique_ptr<QPrinter> m_printer;
    std::vector<PrintedPlot> m_page;
    /// Where the next plot on the page goes, in fractions of the page.
    QPointF m_next;
};

} // namespace orvandel
