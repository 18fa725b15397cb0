#include "platform/ToolWindow.h"

#include <utility>

namespace orvandel {

ToolWindow::ToolWindow(QWidget* parent, const QString& name, const QString& title, WindowPlacement placement)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_placement(std::move(placement))
{
    setObjectName(name);
    setWindowTitle(title);
}

void ToolWindow::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        if (std::exchange(m_placed, true))
            move(pos()); // Otherwise the window manager chooses a place anew.
        else
            restorePlacement();
    }
    QWidget::setVisible(visible);
}

void ToolWindow::restorePlacement()
{
    ensurePolished();
    m_placement.restore(*this);
}

void ToolWindow::savePlacement() const
{
    if (m_placed)
        m_placement.save(*this);
}

} // namespace orvandel
