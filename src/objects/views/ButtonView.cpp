#include "objects/views/ButtonView.h"

#include "objects/faces/Look.h"

#include <QKeyEvent>
#include <QPainter>

namespace orvandel {

namespace {

class PaintedButton final : public QPushButton {
public:
    PaintedButton() { setAttribute(Qt::WA_Hover); }

private:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }

    void paintEvent(QPaintEvent*) override
    {
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, isDown() ? QColor(0xc9, 0xdb, 0xf5) : QColor(Qt::white));
        fill.setColorAt(1, isDown() || underMouse() ? QColor(0xdb, 0xe8, 0xfa) : QColor(0xe8, 0xec, 0xf2));

        QPainter painter(this);
        paintPlate(painter, rect(), fill, hasFocus() || isDown() ? Look::accent : Look::outline.darker(110),
                   std::clamp(height() / 7.0, 3.0, 8.0));
        painter.setPen(Look::ink);
        drawCaption(painter, rect().adjusted(3, 1, -3, -1).translated(0, isDown() ? 1 : 0),
                    Qt::AlignCenter | Qt::TextWordWrap | Qt::TextHideMnemonic, text());
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

} // namespace

ButtonView::ButtonView(ObjectPointer object, const PanelMetrics& metrics, QWidget* panel)
    : ViewOf(std::move(object), metrics, panel)
    , m_button(new PaintedButton)
{
    hold(m_button);
    connect(m_button, &QPushButton::clicked, this, [this] { model().click(); });
}

void ButtonView::catchUp()
{
    m_button->setText(toCaption(model().Caption));
}

} // namespace orvandel
