#pragma once

#include "app/Application.h"
#include "plot/Pages.h"
#include "support/Program.h"

namespace orvandel {

/// The program with plotting on, and ways to look at its page.
class Chart : public Program {
protected:
    static constexpr QRgb white = 0xFFFFFFFF;
    static constexpr QRgb black = 0xFF000000;
    static constexpr QRgb red = 0xFFFF0000;
    static constexpr QRgb blue = 0xFF0000FF;

    Chart() { send("!PLOT ON"); }

    Plot& plot() { return app().plot; }
    Ranges& ranges() { return state().ranges; }
    QImage picture() { return plot().viewedImage().copy(); }
    void hideGrid() { send("!DISP D A R"); }

    QPointF pixelOf(double time, double value)
    {
        const Axes axes(ranges());
        return plot().pages().viewed().toPixels(QPointF(time, axes.mirrored(axes.LogC(value))));
    }

    QRgb colourAt(double time, double value)
    {
        const QPointF pixel = pixelOf(time, value);
        return plot().viewedImage().pixel(int(pixel.x()), int(pixel.y()));
    }

    /// "TMIN,TMAX AMIN,AMAX"
    std::string spans() { return replyTo("!SEND (TMIN),(TMAX) (AMIN),(AMAX)"); }

    std::vector<std::string> storedLines()
    {
        std::vector<std::string> lines;
        for (const Record& record : state().history)
            lines.push_back(record.datTag() + record.datLine());
        return lines;
    }
};

} // namespace orvandel
