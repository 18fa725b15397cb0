#include "platform/ToolWindow.h"

#include <QTimer>

#include <chrono>
#include <utility>

using namespace std::chrono_literals;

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
    const bool isFirstShow = visible && !isVisible() && !m_placed;
    if (visible && !isVisible()) {
        if (std::exchange(m_placed, true))
            move(pos()); // Otherwise the window manager chooses a place anew.
        else
            restorePlacement();
    }
    QWidget::setVisible(visible);
    if (isFirstShow) {
        // Only now is the frame known, and a window manager may take a moment more to put one on.
        keepFrameOnScreen();
        QTimer::singleShot(200ms, this, [this] { keepFrameOnScreen(); });
    }
}

void ToolWindow::keepFrameOnScreen()
{
    if (isVisible() && windowState() == Qt::WindowNoState)
        keepOnScreen(*this, screen()->availableGeometry());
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
