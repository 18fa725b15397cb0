#include "plugins/calcplot/CalcFace.h"

#include "platform/Prompts.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "plugins/calcplot/Zembrit_obj.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>

namespace orvandel {

namespace {

constexpr QSize designScale(240, 584);
constexpr double designPoints = 8.5;
constexpr double largestPoints = 18;
constexpr double readOutPoints = 7;

/// The usual arrow of a drop-down box would leave no room for its text in a face this narrow.
class CompactStyle final : public QProxyStyle {
public:
    CompactStyle()
        : QProxyStyle("Fusion")
    {
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const QRect whole = option->rect;
        const int arrow = std::max(10, whole.height() * 6 / 10);
        if (control == CC_ComboBox && part == SC_ComboBoxArrow)
            return whole.adjusted(whole.width() - arrow, 0, 0, 0);
        if (control == CC_ComboBox && part == SC_ComboBoxEditField)
            return whole.adjusted(2, 1, -arrow, -1);
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    /// The boxes of check boxes and option buttons shrink with their rows, as their captions do.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int usual = QProxyStyle::pixelMetric(metric, option, widget);
        constexpr PixelMetric indicators[] = {PM_IndicatorWidth, PM_IndicatorHeight,
                                              PM_ExclusiveIndicatorWidth, PM_ExclusiveIndicatorHeight};
        if (!widget || std::ranges::count(indicators, metric) == 0)
            return usual;
        return std::clamp(widget->height() - 4, smallestIndicator, usual);
    }

private:
    static constexpr int smallestIndicator = 7;
};

QCheckBox* boundBox(const QString& name, const QString& caption, Setting<UpdateSettings::State>& setting)
{
    auto* box = named<QCheckBox>(name, caption);
    setting.watch(box, [box](UpdateSettings::State state) {
        constexpr Qt::CheckState shown[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        box->setCheckState(shown[state]);
        box->setTristate(state == UpdateSettings::Grey);
    });
    QObject::connect(box, &QCheckBox::clicked, box,
                     [&setting](bool on) { setting = on ? UpdateSettings::On : UpdateSettings::Off; });
    return box;
}

/// Leaves the reader where they have scrolled to.
void showText(QPlainTextEdit& box, std::string_view text)
{
    if (box.toPlainText() == toQString(text))
        return;
    const int position = box.verticalScrollBar()->value();
    box.setPlainText(toQString(text));
    box.verticalScrollBar()->setValue(position);
}

bool carriesValue(std::string_view type)
{
    constexpr std::string_view without[] = {"POBJ:OPLOT",   "POBJ:OIMAGE", "POBJ:OBUTTON",
                                            "POBJ:OBANNER", "POBJ:OLABEL", "POCX:ZEMBRIT_OBJ"};
    return std::ranges::count(without, type) == 0;
}

} // namespace

CalcFace::CalcFace(Zembrit_obj& control)
    : ScaledFace(control.site().host, designScale)
    , m_control(control)
    , m_formulaEditor(*this, control)
    , m_Timer2(control.site().clock,
               [this] {
                   refreshDisplay();
                   unsetCursor();
               })
    , m_traceUpdate(this, [this] { showText(*m_lblcalc, m_control.calculator.trace()); })
    , m_definitionsUpdate(this, [this] { showDefinitions(); })
{
    // Elements are made from top to bottom, which is the order of the Tab key.
    addViews();
    addSeparator("Frame1", 258);
    m_plotEditor.emplace(*this, control);
    addSeparator("Frame2", 506);
    addUpdateSettings();
    addButtons();

    setPalette(QPalette(QColor(0xEF, 0xEF, 0xEF)));
    auto* style = new CompactStyle;
    style->setParent(this);
    for (QWidget* element : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        element->setStyle(style);
        element->installEventFilter(this);
    }

    followControl();
    refreshDisplay();
}

CalcFace::~CalcFace()
{
    // The focus moves as the elements are destroyed, and by then the editors are gone.
    qApp->disconnect(this);
}

void CalcFace::addViews()
{
    const std::tuple<QString, QString, QPlainTextEdit*&> views[] = {{"Calc's", "lblcalc", m_lblcalc},
                                                                    {"Func's", "txtfuncList", m_txtfuncList},
                                                                    {"Plots", "txtPlotList", m_txtPlotList}};
    std::vector<QRadioButton*> options;
    for (const auto& [caption, name, box] : views)
        options.push_back(
            place(named<QRadioButton>("optView", caption), {5 + 78 * int(options.size()), 150, 76, 20}));
    for (auto option = options.begin(); const auto& [caption, name, box] : views) {
        box = place(named<QPlainTextEdit>(name), {5, 171, 230, 84});
        box->setReadOnly(true);
        box->setTabChangesFocus(true);
        box->document()->setDocumentMargin(2);
        box->hide();
        connect(*option++, &QRadioButton::toggled, box, &QWidget::setVisible);
    }
    options.front()->setChecked(true);
}

void CalcFace::addUpdateSettings()
{
    UpdateSettings& settings = m_control.updateSettings;
    place(named<QLabel>("Label6", "Update:"), {5, 512, 62, 21});
    place(boundBox("chkArriving", "New Data", settings.chkArriving), {68, 512, 110, 21});
    place(boundBox("chkTime", "Time (sec)", settings.chkTime), {68, 534, 112, 21});
    QLineEdit* txtTime = place(bound(named<QLineEdit>("txtTime"), settings.txtTime), {183, 534, 52, 21});
    txtTime->setToolTip("Time interval, TAB off to set");
    connect(txtTime, &QLineEdit::editingFinished, txtTime, [&settings] { settings.applyTime(); });
    place(boundBox("chkReset", "Reset on plot", settings.chkReset), {5, 558, 128, 21});
}

void CalcFace::addButtons()
{
    connect(place(named<QPushButton>("cmCLear", "Clear All"), {135, 558, 75, 22}), &QPushButton::clicked,
            this, [this] { cmCLear_Click(); });
    connect(place(named<QPushButton>("cmdHelp", "?"), {212, 558, 23, 22}), &QPushButton::clicked, this,
            [this] { survives([this] { m_control.openHelp(Zembrit_obj::helpPage); }); });
}

void CalcFace::addSeparator(const QString& name, int top)
{
    place(named<QFrame>(name), {5, top, 230, 4})->setFrameStyle(int(QFrame::HLine) | QFrame::Sunken);
}

void CalcFace::followControl()
{
    m_control.propertySet.connect(this, [this] {
        if (!m_Timer2.isRunning())
            setCursor(Qt::BusyCursor);
        m_Timer2.startOnce(1000ms);
    });
    m_control.defined.connect(this, [this] { m_definitionsUpdate.request(); });
    m_control.cleared.connect(this, [this] { refreshDisplay(); });
    m_control.calculator.traceChanged.connect(this, [this] { m_traceUpdate.request(); });

    connect(&m_formulaEditor.setButton(), &QPushButton::clicked, this, [this] { fillValueLists(); });
    connect(&m_plotEditor->setButton(), &QPushButton::clicked, this,
            [this] { m_formulaEditor.cboIfChoice_Click(); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { chooseDefaultButton(now); });
}

void CalcFace::showDefinitions()
{
    m_formulaEditor.listNames();
    m_plotEditor->listNames();
    showText(*m_txtfuncList, m_control.calculator.formulaListing());
}

void CalcFace::refreshDisplay()
{
    m_definitionsUpdate.flush();
    m_formulaEditor.cboChannel_Click();
    m_plotEditor->cboPlotChannel_Click();
    showText(*m_txtPlotList, m_control.calculator.plotListing());
    fillValueLists();
}

void CalcFace::fillValueLists()
{
    auto operands = formulaOperands(m_control);
    PluginHost& host = m_control.site().host;
    for (int i = 1; i <= host.getControlNum(); ++i) {
        if (const auto object = host.getControls(i); carriesValue(object.type))
            operands.push_back(object.name);
    }
    m_formulaEditor.offerOperands(operands);
    m_plotEditor->offerOperands(operands);
}

void CalcFace::chooseDefaultButton(const QWidget* focus)
{
    m_formulaEditor.setButton().setDefault(m_formulaEditor.holds(focus));
    m_plotEditor->setButton().setDefault(m_plotEditor->holds(focus));
}

void CalcFace::cmCLear_Click()
{
    const QPointer alive(this);
    if (m_control.site().prompts.ask("Clear all functions and plot configurations?") && alive)
        m_control.clearAllConfig();
}

double CalcFace::pointSizeFor(const QWidget& element) const
{
    if (&element == m_lblcalc || &element == m_txtfuncList || &element == m_txtPlotList)
        return readOutPoints;
    return std::min(largestPoints, designPoints * height() / designScale.height());
}

void CalcFace::resizeEvent(QResizeEvent* event)
{
    const auto usable = [](int pixels, int twipsInstead) {
        return pixels * twipsPerPixel < 500 ? qRound(twipsInstead / twipsPerPixel) : pixels;
    };
    resize(usable(width(), 1500), usable(height(), 1000));
    ScaledFace::resizeEvent(event);
}

// The keys for the two "Set" buttons are taken before the element with the focus can use them up.
bool CalcFace::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    for (const FaceEditor* editor : std::array<FaceEditor*, 2>{&m_formulaEditor, &*m_plotEditor}) {
        if (editor->isSetBy(static_cast<QKeyEvent&>(*event))) {
            if (event->type() == QEvent::KeyPress)
                editor->setButton().click();
            event->accept();
            return true;
        }
    }
    return false;
}

} // namespace orvandel
