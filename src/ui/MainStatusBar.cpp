#include "ui/MainStatusBar.h"

#include "core/Options.h"
#include "core/Ranges.h"
#include "core/Reports.h"
#include "files/Files.h"
#include "platform/FrameUpdate.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "plot/Plot.h"
#include "plot/PointerReadout.h"
#include "ui/MainWindowNeeds.h"

#include <QLabel>
#include <QPainter>

namespace orvandel {

namespace {

/// One panel. Its width does not follow its text, so the bar never jumps and no text can widen the window.
class StatusPanel final : public QLabel {
public:
    StatusPanel(const QString& toolTip, const QString& widestText)
        : m_toolTip(toolTip)
        , m_width(fontMetrics().horizontalAdvance(widestText) + 2 * padding)
        , m_update(this, [this] { catchUp(); })
    {
        setToolTip(toolTip);
        setTextFormat(Qt::PlainText);
    }

    /// Appends to the panel's text what `code` makes of the setting.
    template <class T>
    StatusPanel* add(const Setting<T>& setting, auto code)
    {
        m_pieces.push_back([&setting, code] { return std::string(code(*setting)); });
        return follow(setting);
    }

    /// Catches up also when `setting` changes, which a piece reads beside its own.
    template <class T>
    StatusPanel* follow(const Setting<T>& setting)
    {
        setting.changed.connect(this, [this] { m_update.request(); });
        return this;
    }

    StatusPanel* add(const Setting<bool>& option, const char* whenOn, const char* whenOff = "")
    {
        return add(option, [=](bool on) { return on ? whenOn : whenOff; });
    }

    StatusPanel* add(const Setting<std::string>& text) { return add(text, std::identity()); }

    QSize sizeHint() const override { return {m_width, fontMetrics().height() + 2}; }
    QSize minimumSizeHint() const override { return {m_width / 3, sizeHint().height()}; }

private:
    static constexpr int padding = 8;
    static constexpr std::size_t mostCharacters = 400;

    void catchUp()
    {
        std::string text;
        for (const auto& piece : m_pieces)
            text += piece();
        setText(toQString(text.substr(0, mostCharacters)).replace('\r', ' ').remove('\n'));
        showWholeTextIfCut();
    }

    QRect room() const { return rect().adjusted(padding, 0, 0, 0); }

    /// A text that is cut is given whole as the tooltip, wrapped, so that a long report can be read at
    /// any width of the window.
    void showWholeTextIfCut()
    {
        const bool fits = fontMetrics().horizontalAdvance(text()) <= room().width();
        setToolTip(fits ? m_toolTip : Qt::convertFromPlainText(text(), Qt::WhiteSpaceNormal));
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        showWholeTextIfCut();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawText(room(), Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, room().width()));
        if (x() > padding)
            painter.fillRect(0, 2, 1, height() - 4, palette().mid());
    }

    QString m_toolTip;
    int m_width;
    std::vector<std::function<std::string()>> m_pieces;
    FrameUpdate m_update;
};

StatusPanel* macroPanel(const MacroOptions& options)
{
    return named<StatusPanel>("Macro", "Displays Macro Settings", "SNDATRC")
        ->add(options.mnuUseStartup, "S")
        ->add(options.mnuNewPStartup, "N")
        ->add(options.mnuUseDefault, "D")
        ->add(options.mnuUseA, "A")
        ->add(options.mnuMacTimed, "T")
        ->add(options.mnuMacReset, "R")
        ->add(options.mnuMacClick, "C")
        ->add(options.mnuUsePlotMax, "P");
}

/// The letter of a log, marked while its lines cannot be written, so that it never reads as logging that
/// works. A log that is held up is shown even when it is off, since "!LOGD" and "!LOGR" write to it all the
/// same.
std::string logLetter(bool on, bool heldUp, const char* letter)
{
    return heldUp ? concat(letter, '!') : on ? letter : "";
}

StatusPanel* loggingPanel(const FileOptions& options, const Logs& logs)
{
    return named<StatusPanel>("logging", "Indicates which logging features are on", "D!M!FSP-P")
        ->add(options.mnuSavDat, [&held = logs.dataHeldUp()](bool on) { return logLetter(on, held, "D"); })
        ->follow(logs.dataHeldUp())
        ->add(options.mnuSaveMsgs,
              [&held = logs.messagesHeldUp()](bool on) { return logLetter(on, held, "M"); })
        ->follow(logs.messagesHeldUp())
        ->add(options.mnuAutoSave, "F")
        ->add(options.mnuAutoSnap, "S")
        ->add(options.mnuAutoPrint, "P")
        ->add(options.mnuAutoTime, "-T", "-P");
}

StatusPanel* plotPanel(const PlotOptions& options, const Ranges& ranges)
{
    return named<StatusPanel>("Plot", "Displays information about plot configuration", "P F0")
        ->add(options.mnuMaxTimeReset, "T", "P")
        ->add(options.mnuCircBuffer, " F")
        ->add(ranges.plotMode, [](int mode) { return std::to_string(mode); });
}

StatusPanel* displayPanel(const DisplayOptions& options)
{
    return named<StatusPanel>("Display", "Indicates what information is displayed", "GDARS V0 D0")
        ->add(options.mnuGrid, "G")
        ->add(options.mnuDigital, "D")
        ->add(options.mnuAnalog, "A")
        ->add(options.mnuDrawing, "R")
        ->add(options.mnuValues, "S")
        ->add(options.mnuView1, " V1", " V0")
        ->add(options.mnuDraw1, " D1", " D0");
}

} // namespace

MainStatusBar::MainStatusBar(const MainWindowNeeds& needs)
{
    setObjectName("sbStatusBar");
    auto* status = named<StatusPanel>("Status", "Displays last status or error messages", "Status");
    auto* resetTime = named<StatusPanel>("ResetTime", "Displays the time of the last reset", "00:00:00");
    auto* position = named<StatusPanel>("Position", "Indicates outgoing data in the X position buffer",
                                        "00:00:00.00, -00000.00");

    // A failure that goes on stays in front, and what came after it follows.
    status->add(needs.reports.lasting)
        ->add(needs.reports.status, [&lasting = needs.reports.lasting](const std::string& text) {
            return lasting->empty() || text.empty() ? text : concat("   ", text);
        });
    addPermanentWidget(status, 1);
    addPermanentWidget(resetTime->add(needs.plot.resetTime));
    addPermanentWidget(macroPanel(needs.macroOptions));
    addPermanentWidget(loggingPanel(needs.fileOptions, needs.files.logs));
    addPermanentWidget(plotPanel(needs.plotOptions, needs.ranges));
    addPermanentWidget(displayPanel(needs.displayOptions));
    addPermanentWidget(position->add(needs.plot.pointer().position));
}

} // namespace orvandel
