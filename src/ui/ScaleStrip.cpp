#include "ui/ScaleStrip.h"

#include "core/History.h"
#include "core/InputBuffer.h"
#include "core/Options.h"
#include "core/Reports.h"
#include "core/Variables.h"
#include "platform/Lamp.h"
#include "platform/Number.h"
#include "platform/Tint.h"
#include "platform/Widgets.h"
#include "plot/Plot.h"
#include "plot/PlotCommands.h"
#include "plot/Spans.h"
#include "settings/Link.h"
#include "ui/DataBox.h"
#include "ui/MainWindowNeeds.h"
#include "ui/Readout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QProgressBar>

namespace orvandel {

namespace {

constexpr auto startHint = "Plot > Configure Port, then F6 connects and F7 plots.";

/// Lets a control be `characters` wide where there is room, and half of that where there is not.
QWidget* sized(QWidget* control, int characters, const QString& toolTip)
{
    const int width = control->fontMetrics().horizontalAdvance('0') * characters;
    control->setMinimumWidth(width / 2);
    control->setMaximumWidth(width);
    // Only its share of what room there is, so that the user status box is not cut first.
    control->setSizePolicy(QSizePolicy::Ignored, control->sizePolicy().verticalPolicy());
    control->setToolTip(toolTip);
    return control;
}

/// A list of "min,max" texts, into which the user may also type one.
class SpanBox final : public QComboBox {
public:
    SpanBox(const SpanList& list, const std::function<void(std::string_view)>& choose)
        : m_list(list)
        , m_update(this, [this] { catchUp(); })
    {
        setEditable(true);
        setInsertPolicy(NoInsert);
        setCompleter(nullptr);
        // Enter on a listed text would otherwise count as a pick from the list too.
        setDuplicatesEnabled(true);
        list.items.changed.connect(this, [this] { m_update.request(); });
        list.text.changed.connect(this, [this] { m_update.request(); });

        const auto chosen = [this, choose] {
            choose(toBytes(currentText()));
            m_update.request();
        };
        connect(this, &QComboBox::activated, this, chosen);
        connect(lineEdit(), &QLineEdit::returnPressed, this, chosen);
    }

private:
    void catchUp()
    {
        if (m_items != *m_list.items) {
            m_items = m_list.items;
            clear();
            for (const std::string& item : m_items)
                addItem(toQString(item));
        }
        const QString text = toQString(*m_list.text);
        setCurrentIndex(findText(text));
        setEditText(text);
        lineEdit()->setCursorPosition(0);
    }

    const SpanList& m_list;
    std::vector<std::string> m_items;
    FrameUpdate m_update;
};

/// Shows how full something is, from 0 to 1.
class FillBar final : public QProgressBar {
public:
    FillBar(const QString& caption, const Signal<>& changed, const std::function<double()>& share)
        : m_update(this, [this, share] { setValue(clampToInt(share() * maximum(), 0, maximum())); })
    {
        setFormat(caption);
        setAlignment(Qt::AlignCenter);
        changed.connect(this, [this] { m_update.request(); });
    }

private:
    FrameUpdate m_update;
};

QWidget* makeUserStatus(const WindowOptions& window, const DisplayOptions& display)
{
    auto* box = named<Readout>("txtUserStatus", window.txtUserStatus);
    box->setToolTip("Displays User Status Messages");
    box->setFocusPolicy(Qt::NoFocus);
    // The start-up macro empties the box, which then shows how to begin. That hint is only for the screen: a
    // printed page carries the status text. It goes for good with the first text that takes its place.
    window.txtUserStatus.watch(box, [box, hinted = false](const std::string& text) mutable {
        if (text.empty() && !hinted) {
            hinted = true;
            box->setPlaceholderText(startHint);
        } else if (!text.empty() && !box->placeholderText().isEmpty()) {
            box->setPlaceholderText({});
        }
    });
    const auto takePlotColours = [box, &display](Colour) {
        tint(*box, toQColor(display.colorBack), toQColor(display.colorText));
    };
    display.colorBack.watch(box, takePlotColours);
    display.colorText.watch(box, takePlotColours);
    return box;
}

} // namespace

ScaleStrip::ScaleStrip(const MainWindowNeeds& needs)
{
    setObjectName("frmT");
    const auto applying = [&](void (PlotCommands::*apply)(std::string_view)) {
        return [this, apply, &reports = needs.reports, &plot = needs.plot](std::string_view span) {
            reports.attempt([&] { (plot.commands().*apply)(span); });
        };
    };
    const Spans& spans = needs.plot.spans();
    auto* cboASpans = named<SpanBox>("cboASpans", spans.cboASpans, applying(&PlotCommands::cboASpans_click));
    auto* cboTSpans = named<SpanBox>("cboTSpans", spans.cboTSpans, applying(&PlotCommands::cbotSpans_click));
    auto* txtGetD = named<DataBox>("txtGetD", needs.dataBoxes.getDValues[0]);
    for (QLineEdit* box :
         std::initializer_list<QLineEdit*>{cboASpans->lineEdit(), cboTSpans->lineEdit(), txtGetD})
        connect(box, &QLineEdit::returnPressed, this, [this] { finished.notify(); });

    auto* PbarPoints =
        named<FillBar>("PbarPoints", "Points", needs.history.changed, [&history = needs.history] {
            return double(history.DatPointer()) / double(history.maxPoints());
        });
    auto* PbarQue =
        named<FillBar>("PbarQue", "Queue", needs.rawdatain.sizeChanged, [&buffer = needs.rawdatain] {
            return double(buffer.size()) / std::max(buffer.queueSize(), 1.0);
        });

    const Link& link = needs.link;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(4);
    // The user status box has the largest share of the room, so that a hint of a line reads whole on a small
    // screen.
    row->addWidget(sized(cboASpans, 17, "Analog span: minimum,maximum"), 1);
    row->addWidget(sized(cboTSpans, 17, "Time span: minimum,maximum"), 1);
    row->addWidget(makeUserStatus(needs.windowOptions, needs.displayOptions), 6);
    row->addWidget(sized(txtGetD, 11, "Data box 0: a value that the microcontroller can ask for"), 1);
    row->addWidget(sized(PbarPoints, 12, "Displays amount of data points stored"), 1);
    row->addWidget(sized(PbarQue, 12, "Displays amount of data in queue"), 1);
    row->addWidget(named<Lamp>("lblconnected", "C", "Indicates serial/TCP Connection", link.lblconnected));
    row->addWidget(named<Lamp>("lblRX", "R", "Indicates serial/TCP reception of data.", link.lblRX.colour));
    row->addWidget(named<Lamp>("lblTX", "T", "Indicates serial/TCP transmission.", link.lblTX.colour));
}

} // namespace orvandel
