#include "objeditor/Scroller.h"

#include <QScrollBar>

namespace orvandel {

Scroller::Scroller(QWidget* page)
{
    setWidget(page);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The boxes of the page take the focus, and it scrolls to each in turn.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
}

QSize Scroller::minimumSizeHint() const
{
    return {widthFor(widget()->minimumSizeHint()), QScrollArea::minimumSizeHint().height()};
}

QSize Scroller::sizeHint() const
{
    const QSize page = widget()->sizeHint();
    return {widthFor(page), page.height()};
}

int Scroller::widthFor(const QSize& page) const
{
    return page.width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

} // namespace orvandel
