#pragma once

#include <optional>
#include <string>

class QFont;

namespace orvandel {

struct PanelMetrics;

/// The font of a plot object. Its size is designed for a window 800 pixels wide and grows with the window.
class ObjectFont {
public:
    /// Sets the design size and shows it at once. Fails unless it is above 0 and fits 16 bits.
    void setDesignSize(double size);
    /// Shows the text in this size, whatever the window's, until the next layout. Fails likewise.
    void showInPoints(double points);
    /// What a layout does: `FontSize` is shown from now on.
    void rescale();

    double pixelSize(const PanelMetrics& metrics) const;
    QFont toQFont(const PanelMetrics& metrics) const;

    std::string FontName = "Arial";
    /// The design size. Assigning it shows nothing until the next layout.
    int FontSize = 9;
    bool FontBold = false;
    bool FontItalic = false;

private:
    double m_shownDesignSize = 9;
    std::optional<double> m_fixedPoints;
};

} // namespace orvandel
