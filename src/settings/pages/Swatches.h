#pragma once

#include "platform/Colour.h"
#include "platform/Setting.h"

#include <QToolButton>

namespace orvandel {

/// A colour of the palette, to be dragged onto a ColourSwatch.
class PaletteSwatch final : public QWidget {
public:
    explicit PaletteSwatch(std::size_t index);

    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    Colour m_colour;
};

/// Shows a colour setting. It takes a dropped colour, and for the keyboard offers the palette as a menu.
class ColourSwatch final : public QToolButton {
public:
    explicit ColourSwatch(Setting<Colour>& colour);

private:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    Setting<Colour>& m_colour;
};

} // namespace orvandel
