#pragma once

// The colours and the strokes that all plot objects share. They are not the desktop's, so that a dashboard
// looks as its author laid it out wherever it is shown.

#include <QColor>
#include <QPalette>
#include <QRectF>

class QPainter;

namespace orvandel {

struct Look {
    static constexpr QColor ink{0x1d, 0x26, 0x33};
    static constexpr QColor mutedInk{0x55, 0x61, 0x73};
    static constexpr QColor outline{0xb4, 0xbd, 0xca};
    static constexpr QColor track{0xd9, 0xdf, 0xe7};
    static constexpr QColor well{0x24, 0x2f, 0x3f};
    static constexpr QColor accent{0x1f, 0x6f, 0xe0};
    static constexpr QColor lightAccent{0x4f, 0xa8, 0xf5};
    static constexpr QColor alarm{0xee, 0x2b, 0x2b};
};

/// The palette for the standard widgets among the objects.
QPalette controlPalette(const QColor& background, const QColor& text);

/// A rounded rectangle with a hairline outline that lies just inside `area`.
void paintPlate(QPainter& painter, const QRectF& area, const QBrush& fill, const QColor& outline,
                double radius = 4);
/// The light plate on which an instrument is mounted.
void paintCard(QPainter& painter, const QRectF& area);
/// What an image shows until it has a picture.
void paintPlaceholder(QPainter& painter, const QRectF& area);

/// Draws a caption in the painter's font, or in a somewhat smaller one if it would be cut: fonts grow with
/// the window's width alone, so they outgrow their objects in a wide window. What still does not fit shows
/// its first lines.
void drawCaption(QPainter& painter, const QRect& area, int flags, const QString& text);
/// One line of an instrument's lettering, made smaller than `pixelSize` if it would not fit `box`.
void drawLettering(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
                   double pixelSize, const QColor& colour, bool bold = false);

} // namespace orvandel
