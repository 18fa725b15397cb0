#include "plot/Spans.h"

#include "core/Ranges.h"
#include "platform/Number.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace orvandel {

namespace {

/// A device that sets a new span with every line must not fill the memory, or the screen.
constexpr std::size_t mostSpans = 40;
constexpr std::ptrdiff_t spansNeverDropped = 20;

} // namespace

void SpanList::select(std::string_view span)
{
    if (std::ranges::find(*items, span) == items->end()) {
        auto longer = *items;
        if (longer.size() >= mostSpans)
            longer.erase(longer.begin() + spansNeverDropped);
        longer.emplace_back(span);
        items = std::move(longer);
    }
    text = std::string(span);
}

Spans::Spans(Ranges& ranges)
    : m_ranges(ranges)
{
    cboASpans.items = std::vector<std::string>{"0,5",    "0,25",   "0,100",    "0,250",   "0,1000",
                                               "0,5000", "-50,50", "-100,100", "-500,500"};
    cboTSpans.items = std::vector<std::string>{"0,1", "0,10", "0,30", "0,60", "0,100", "0,120"};
    showRanges();

    for (const auto* end : {&ranges.AMIN, &ranges.AMAX})
        end->changed.connect([this] { showValues(); });
    for (const auto* setting : {&ranges.TMIN, &ranges.TMAX, &ranges.timeDivisor})
        setting->changed.connect([this] { showTimes(); });
    chkLogY.changed.connect([this] { swapBoxes(); });
    ranges.mnuLogY.changed.connect([this] {
        chkLogY = m_ranges.mnuLogY;
        showValues();
    });
}

void Spans::showRanges()
{
    showValues();
    showTimes();
}

void Spans::showValues()
{
    txtmin = numberText(m_ranges.AMIN);
    txtmax = numberText(m_ranges.AMAX);
    cboASpans.text = concat(*txtmin, ',', *txtmax);
}

void Spans::showTimes()
{
    if (m_scrolling)
        return;
    const auto inUnits = [this](double seconds) {
        const double units = seconds / m_ranges.timeDivisor;
        return numberText(std::isfinite(units) ? units : seconds);
    };
    txtTimeMin = inUnits(m_ranges.TMIN);
    txtTimeMax = inUnits(m_ranges.TMAX);
    cboTSpans.text = concat(*txtTimeMin, ',', *txtTimeMax);
}

void Spans::listBoxes()
{
    cboASpans.select(concat(*txtmin, ',', *txtmax));
    cboTSpans.select(concat(*txtTimeMin, ',', *txtTimeMax));
}

void Spans::swapBoxes()
{
    const std::string min = std::exchange(m_otherMin, txtmin);
    const std::string max = std::exchange(m_otherMax, txtmax);
    txtmin = !min.empty() ? min : chkLogY ? ".1" : "0";
    txtmax = !max.empty() ? max : chkLogY ? "1000" : "250";
}

void Spans::checkLogY(bool on)
{
    if (on == m_ranges.mnuLogY)
        return;
    chkLogY = on;
    const double min = leadingNumber(*txtmin);
    const double max = leadingNumber(*txtmax);
    // A saved plot sets its span before its axis, so a span that suits the new axis stays.
    if (on != (m_ranges.AMIN > 0)) {
        m_ranges.AMIN = on && min <= 0 ? 1 : min;
        m_ranges.AMAX = on && max <= 0 ? 1000 : max;
    }
    m_ranges.mnuLogY = on;
}

void Spans::scrollTime(double TMIN, double TMAX)
{
    m_scrolling = true;
    m_ranges.TMIN = TMIN;
    m_ranges.TMAX = TMAX;
    m_scrolling = false;
}

} // namespace orvandel
