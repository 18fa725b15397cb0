#include "ui/TimedDialog.h"

#include "platform/Number.h"
#include "platform/Text.h"
#include "platform/Widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace orvandel {

namespace {

constexpr double longestSeconds = 60;

} // namespace

TimedDialog::TimedDialog(QWidget* parent, Clock& clock, const QString& name, const QString& title)
    : QDialog(parent)
    , m_text(new QPlainTextEdit(this))
    , m_countdownHeading(new QLabel("Seconds Remaining:", this))
    , m_lblSeconds(named<QLabel>("lblSeconds", this))
    , m_tmrReq(clock, [this] { reject(); })
    , m_tick(clock, [this] {
        showSecondsLeft();
        --m_secondsLeft;
    })
{
    setObjectName(name);
    setWindowTitle(title);

    QFont bold = font();
    bold.setBold(true);
    m_text->setFont(bold);
    m_text->setReadOnly(true);
    m_text->setTabChangesFocus(true);
    const QFontMetrics metrics(bold);
    m_text->setMinimumSize(metrics.averageCharWidth() * 44, metrics.lineSpacing() * 6);
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

QPlainTextEdit* TimedDialog::textBox(const QString& name)
{
    m_text->setObjectName(name);
    return m_text;
}

QLayout* TimedDialog::countdownAndButton(const QString& name, const QString& caption)
{
    auto* button = named<QPushButton>(name, caption, this);
    button->setDefault(true);
    button->setFocus();
    connect(button, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(m_countdownHeading);
    row->addWidget(m_lblSeconds);
    row->addStretch();
    row->addWidget(button);
    return row;
}

void TimedDialog::present(std::string_view text, double seconds)
{
    m_text->setPlainText(toQString(text).replace("\\n", "\n").replace("\\t", "\t"));

    const Milliseconds timeout(toInt32(std::clamp(seconds, 0.0, longestSeconds) * 1000));
    const bool isTimed = timeout > 0ms;
    m_countdownHeading->setVisible(isTimed);
    m_lblSeconds->setVisible(isTimed);
    m_secondsLeft = double(timeout.count()) / 1000 - 1;
    showSecondsLeft();
    m_tick.start(isTimed ? 1s : 0s);
    m_tmrReq.start(timeout);
}

void TimedDialog::showSecondsLeft()
{
    m_lblSeconds->setNum(std::max(0.0, m_secondsLeft));
}

void TimedDialog::done(int result)
{
    m_tmrReq.stop();
    m_tick.stop();
    QDialog::done(result);
}

} // namespace orvandel
