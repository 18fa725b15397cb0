#include "ui/frmSplash.h"

#include "platform/Icons.h"
#include "platform/Text.h"
#include "platform/Widgets.h"
#include "ui/Product.h"
#include "ui/ProductHeading.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace orvandel {

namespace {

constexpr int traceHeight = 90;

/// A ringing signal that dies away across `area`.
QPainterPath traceIn(const QRectF& area)
{
    QPainterPath trace({area.left(), area.center().y()});
    for (double x = 0; x <= area.width(); ++x) {
        const double along = x / area.width();
        const double level = std::sin(along * 38) * std::exp(-along * 2.6);
        trace.lineTo(area.left() + x, area.center().y() - level * area.height() / 2);
    }
    return trace;
}

} // namespace

frmSplash::frmSplash()
    : QWidget(nullptr, Qt::SplashScreen)
    , m_lblStat(named<QLabel>("lblStat"))
{
    setObjectName("frmSplash");
    setWindowTitle("About " + QApplication::applicationName());
    setWindowIcon(programIcon());

    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    m_lblStat->setTextFormat(Qt::PlainText);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(36, 36, 36, 16);
    column->addWidget(new ProductHeading(versionText(' ')));
    column->addSpacing(traceHeight + 24);
    column->addWidget(m_lblStat);

    setFixedSize(sizeHint());
    move(screen()->availableGeometry().center() - rect().center());
}

void frmSplash::showStatus(std::string_view text)
{
    m_lblStat->setText(toQString(text));
    repaint();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x0b, 0x17, 0x2b));

    const QRect chart(0, m_lblStat->y() - traceHeight - 10, width(), traceHeight);
    painter.setPen(QColor(255, 255, 255, 24));
    for (int x = 15; x < width(); x += 30)
        painter.drawLine(x, chart.top(), x, chart.top() + traceHeight);
    for (int y = 0; y <= traceHeight; y += 30)
        painter.drawLine(0, chart.top() + y, width(), chart.top() + y);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(traceIn(chart), QPen(QColor(0x4a, 0xde, 0x80), 2));
}

} // namespace orvandel
