#pragma once

#include <QScrollArea>

namespace orvandel {

/// Holds a page at its full width and lets it scroll up and down, so that a low window, or a large font,
/// cuts nothing off and squeezes nothing together. Only the width of the page adds to the window's least
/// size.
class Scroller final : public QScrollArea {
public:
    explicit Scroller(QWidget* page);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

private:
    /// With room for the scroll bar, which comes and goes with the height.
    int widthFor(const QSize& page) const;
};

} // namespace orvandel
