#pragma once

#include <QPointF>
#include <QRectF>

#include <cmath>
#include <optional>

namespace orvandel {

struct Ranges;

/// The ranges of one chart, and the page coordinates that follow from them: x is plot time in seconds, and
/// y grows downwards from lo(), so that values lie mirrored.
class Axes {
public:
    Axes(double TMIN, double TMAX, double AMIN, double AMAX, bool logarithmic = false);
    /// The main plot's. Where its value ends meet, these axes reach a little way past them on either side, so
    /// that the plot still draws while a device moves its axis one end a line.
    explicit Axes(const Ranges& ranges);

    double TMIN() const { return m_TMIN; }
    double TMAX() const { return m_TMAX; }
    double AMIN() const { return m_AMIN; }
    double AMAX() const { return m_AMAX; }
    bool isLogarithmic() const { return m_logarithmic; }

    /// The heights of AMIN and AMAX.
    double lo() const { return m_lo; }
    double hi() const { return m_hi; }
    double timeSpan() const { return m_TMAX - m_TMIN; }
    double valueSpan() const { return m_hi - m_lo; }
    /// Nothing is drawn on axes that are empty, inverted or too wide to compute with.
    bool isValid() const { return m_valid; }

    /// The height of a value: itself, or its logarithm. What has no logarithm lies at the bottom.
    double LogC(double value) const { return !m_logarithmic ? value : value > 0 ? std::log10(value) : m_lo; }
    double valueAt(double height) const { return m_logarithmic ? std::pow(10, height) : height; }
    /// Turns a height into a y, and a y into a height.
    double mirrored(double height) const { return m_lo + m_hi - height; }

    QRectF graduatedArea() const { return {m_TMIN, m_lo, timeSpan(), valueSpan()}; }
    /// The graduated area with its margins: what a picture of these axes shows.
    QRectF scale(bool rightGap, bool topGap = false) const;

    /// The axes of the rectangle between two points; nothing if it has no width or no height.
    std::optional<Axes> zoomedTo(QPointF corner, QPointF opposite) const;

private:
    /// Gives ends that meet room around their value: a tenth of its size, or at least 1, either way.
    void spreadMeetingEnds();

    double m_TMIN;
    double m_TMAX;
    double m_AMIN;
    double m_AMAX;
    bool m_logarithmic;
    double m_lo;
    double m_hi;
    bool m_valid;
};

} // namespace orvandel
