#include "plugins/chanmon/MonitorFace.h"

#include "platform/Number.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "plugins/chanmon/Vistrel_obj.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionFrame>

namespace orvandel {

namespace {

constexpr QRect lampPlace(2580, 60, 630, 495);
constexpr double smallestPoints = 5;
/// What a line edit leaves on either side of its text, inside its frame.
constexpr int lineEditMargin = 2;

class AlarmLamp final : public QWidget {
public:
    explicit AlarmLamp(QColor colour)
        : m_colour(colour)
    {
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        const QPointF centre = QRectF(rect()).center();
        const double radius = std::min(width(), height()) / 2.0 - 1;
        QRadialGradient glow(centre - QPointF(radius, radius) / 3, radius * 1.4);
        glow.setColorAt(0, m_colour.lighter(160));
        glow.setColorAt(1, m_colour);

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_colour.darker(150));
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius, radius);
    }

    QColor m_colour;
};

QLabel* boldLabel(const QString& name, Qt::Alignment alignment)
{
    auto* label = named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setFont(QFont("Arial", -1, QFont::Bold));
    return label;
}

} // namespace

class MonitorFace::Bar final : public QWidget {
public:
    void fillTo(double share)
    {
        if (std::exchange(m_share, share) != share)
            update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x9A, 0xA0, 0xA6));
        QRectF inside = rect().adjusted(1, 1, -1, -1);
        painter.fillRect(inside, QColor(0xF1, 0xF3, 0xF4));
        inside.setWidth(inside.width() * m_share);
        painter.fillRect(inside, QColor(0x2F, 0x6F, 0xD0));
    }

    double m_share = 0;
};

MonitorFace::MonitorFace(Vistrel_obj& monitor)
    : ScaledFace(monitor.site().host, {3435, 1680})
    , m_monitor(monitor)
    , m_mnuOptions(named<QMenu>("mnuOptions", "Options", this))
    , m_update(this, [this] { catchUp(); })
{
    setMinimumSize(QSize(1500, 1000) / twipsPerPixel);

    m_lblName = place(boldLabel("lblName", Qt::AlignLeft | Qt::AlignVCenter), {120, 120, 2295, 375});
    place(named<AlarmLamp>("imgGrn", QColor(0x1E, 0xA8, 0x3C)), lampPlace);
    m_imgRed = place(named<AlarmLamp>("imgRed", QColor(0xE0, 0x20, 0x20)), lampPlace);
    m_sldSet = place(named<QSlider>("sldSet", Qt::Horizontal), {60, 600, 2355, 450});
    m_txtSet = place(named<QLineEdit>("txtSet", toQString(monitor.GetControlProp("Alarm Value"))),
                     {2520, 600, 795, 495});
    m_BarValue = place(named<Bar>("BarValue"), {180, 1140, 2175, 435});
    m_lblValue = place(boldLabel("lblValue", Qt::AlignCenter), {2520, 1140, 795, 435});

    m_sldSet->setToolTip("Setpoint Adjust");
    connect(m_sldSet, &QSlider::valueChanged, this,
            [this](int position) { m_monitor.moveSetPoint(position); });

    m_txtSet->setToolTip("Setpoint");
    m_txtSet->setFont(QFont("Arial"));
    m_txtSet->setAlignment(Qt::AlignCenter);
    connect(m_txtSet, &QLineEdit::editingFinished, this, [this] {
        survives([this] { m_monitor.moveSetPoint(leadingNumber(toBytes(m_txtSet->text()))); });
        fitSetPoint();
    });

    addSwitch("mnuBelow", "Alarm Below Setpoint", "Low Alarm");
    addQuestion("mnuMax", "Set Maximum", "Max Value", "Enter Maximum Range", "Maximum Range",
                [](std::string_view answer) { return leadingNumber(answer) > 0; });
    addSwitch("mnuUpdate", "Auto Update", "Auto Update");
    addQuestion("mnuChannel", "Set Channel", "Auto Channel", "Enter Channel to Update", "Channel", isNumeric);
    addQuestion("mnuText", "Set Text", "Text", "Enter text for name", "Set Text",
                [](std::string_view answer) { return !answer.empty(); });

    monitor.changed.connect(this, [this] { m_update.request(); });
    monitor.setPointShown.connect(this, [this](std::string_view text) {
        m_txtSet->setText(toQString(text));
        fitSetPoint();
    });
    catchUp();
}

MonitorFace::~MonitorFace()
{
    // A box that loses the focus by being destroyed must not report to a face that is half gone.
    m_txtSet->disconnect(this);
}

void MonitorFace::addSwitch(const QString& name, const QString& caption, std::string_view property)
{
    auto* item = named<QAction>(name, caption, this);
    item->setCheckable(true);
    const auto follow = [=, this] { item->setChecked(m_monitor.numberOf(property) != 0); };
    m_monitor.changed.connect(item, follow);
    follow();
    connect(item, &QAction::triggered, this,
            [=, this](bool on) { m_monitor.SetControlProp(property, on ? "1" : "0"); });
    m_mnuOptions->addAction(item);
}

void MonitorFace::addQuestion(const QString& name, const QString& caption, std::string_view property,
                              std::string_view prompt, std::string_view title,
                              bool (*accepts)(std::string_view))
{
    const auto ask = [=, this] {
        const QPointer alive(this);
        const auto answer = m_monitor.site().prompts.input(
            {std::string(prompt), m_monitor.GetControlProp(property), std::string(title)});
        survives([&] {
            if (alive && answer && accepts(*answer))
                m_monitor.SetControlProp(property, *answer);
        });
    };
    auto* item = named<QAction>(name, caption, this);
    // The menu has finished its own work before the box opens, under which the face may be removed.
    connect(item, &QAction::triggered, this, ask, Qt::QueuedConnection);
    m_mnuOptions->addAction(item);
}

void MonitorFace::catchUp()
{
    showBackground();
    fitTitle();
    m_lblValue->setText(toQString(m_monitor.GetControlProp("Value")));
    fitValue();
    m_BarValue->fillTo(m_monitor.barPosition() / m_monitor.barMaximum());
    m_imgRed->setVisible(m_monitor.alarmHolds());

    const QSignalBlocker fromTheModel(m_sldSet);
    const int highest = m_monitor.highestSetPoint();
    m_sldSet->setMaximum(highest);
    m_sldSet->setTickInterval(highest / 10);
    // Qt counts the ticks up in an int, and paints for ever if one step past the last overflows it.
    const bool hasTicks = highest <= std::numeric_limits<int>::max() / 2;
    m_sldSet->setTickPosition(hasTicks ? QSlider::TicksBelow : QSlider::NoTicks);
    m_sldSet->setPageStep(std::max(1, highest / 10));
    m_sldSet->setValue(m_monitor.setPoint());
}

void MonitorFace::showBackground()
{
    const QColor background = toQColor(m_monitor.background());
    if (testAttribute(Qt::WA_SetPalette) && palette().color(QPalette::Window) == background)
        return;
    const bool dark = qGray(background.rgb()) < 110;
    QPalette colours(QColor(0xF0, 0xF0, 0xF0), Qt::white);
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    setPalette(colours);
    colours.setColor(QPalette::WindowText, dark ? Qt::cyan : Qt::blue);
    m_lblValue->setPalette(colours);
}

// A number with its ends cut off would read as another number.
void MonitorFace::fitValue()
{
    fitFont(*m_lblValue, m_lblValue->text(), m_lblValue->width());
    const bool fits = m_lblValue->fontMetrics().horizontalAdvance(m_lblValue->text()) <= m_lblValue->width();
    m_lblValue->setAlignment(fits ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

/// The box is read from its start, like the value, unless the user is typing in it.
void MonitorFace::fitSetPoint()
{
    QStyleOptionFrame frame;
    frame.initFrom(m_txtSet);
    frame.lineWidth = m_txtSet->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, m_txtSet);
    const QRect inside = m_txtSet->style()->subElementRect(QStyle::SE_LineEditContents, &frame, m_txtSet);
    fitFont(*m_txtSet, m_txtSet->text(), inside.width() - 2 * lineEditMargin);
    if (!m_txtSet->hasFocus())
        m_txtSet->setCursorPosition(0);
}

void MonitorFace::fitTitle()
{
    const QString title = toQString(m_monitor.GetControlProp("Text"));
    m_lblName->setText(m_lblName->fontMetrics().elidedText(title, Qt::ElideRight, m_lblName->width()));
}

/// Takes the element's font down from its size on the grid until `text` fits in `room`, if it can.
void MonitorFace::fitFont(QWidget& element, const QString& text, double room) const
{
    QFont font = element.font();
    font.setPointSizeF(std::max(1.0, pointSizeFor(element)));
    const auto needed = [&] { return QFontMetricsF(font).horizontalAdvance(text) + 2; };
    font.setPointSizeF(std::max(smallestPoints, font.pointSizeF() * std::min(1.0, room / needed())));
    // Glyphs do not shrink quite in proportion to the size.
    while (needed() > room && font.pointSizeF() > smallestPoints)
        font.setPointSizeF(std::max(smallestPoints, font.pointSizeF() - 0.25));
    element.setFont(font);
}

double MonitorFace::pointSizeFor(const QWidget& element) const
{
    return height() * twipsPerPixel / (&element == m_lblName ? 150 : 100);
}

void MonitorFace::openMenu(const QPoint& at)
{
    if (m_monitor.GetControlProp("PopUp Menu") == "1")
        m_mnuOptions->popup(at);
}

void MonitorFace::resizeEvent(QResizeEvent* event)
{
    ScaledFace::resizeEvent(event);
    fitTitle();
    fitValue();
    fitSetPoint();
}

} // namespace orvandel
