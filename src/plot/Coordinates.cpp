#include "plot/Coordinates.h"

#include "core/PlotTime.h"
#include "core/Ranges.h"
#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "plot/Picture.h"

namespace orvandel {

namespace {

double numberOf(std::string_view text)
{
    if (const auto number = findLeadingNumber(text))
        return *number;
    if (!trim(before(text, ',')).empty())
        throw Error::typeMismatch();
    return 0;
}

double percentOfWay(double percent, double start, double end)
{
    return start + percent * (end - start) / 100;
}

} // namespace

char suffixOf(std::string_view text)
{
    text = trim(before(text, ','));
    const char last = text.empty() || text.starts_with('&') ? '\0' : upper(text.back());
    return contains("AFP", last) ? last : '\0';
}

std::optional<std::string> TimeFormat::clockTime(double seconds) const
{
    static const DayCount firstDay = dayCount(100, 1, 1);
    static const DayCount lastDay = dayCount(9999, 12, 31);
    if (!start || seconds < 0)
        return {};
    const DayCount moment = *start + seconds / secondsPerDay;
    if (!(moment > firstDay && moment < lastDay))
        return {};
    return formatDate(moment, timeMask);
}

std::string TimeFormat::CRealT(double seconds) const
{
    const auto time = clockTime(seconds);
    return time ? *time + hundredthsText(seconds) : formatNumber(seconds, "0.00");
}

Coordinates::Coordinates(const Ranges& ranges, const PlotTime& time)
    : m_ranges(ranges)
    , m_time(time)
{
}

double Coordinates::AconvertX(std::string_view text, const Target& target)
{
    if (const auto time = TConvert(text))
        return *time;
    const double number = numberOf(text);
    const auto [origin, unit] = absoluteX(target);
    switch (suffixOf(text)) {
    case 'A':
        return checked(origin + number * unit);
    case 'F':
        return checked(origin + (number + leadingNumber(frame.refX)) * unit);
    case 'P':
        return checked(percentOfWay(number, AconvertX(frame.refX, target), AconvertX(frame.refX2, target)));
    default:
        return number;
    }
}

double Coordinates::height(std::string_view text, const Target& target) const
{
    const double number = numberOf(text);
    const auto [origin, unit] = absoluteY(target);
    switch (suffixOf(text)) {
    case 'A':
        return origin + number * unit;
    case 'F':
        return origin + (number + leadingNumber(frame.refY)) * unit;
    case 'P':
        return percentOfWay(number, height(frame.refY, target), height(frame.refY2, target));
    default:
        return target.heightOf(number * multiplier(target));
    }
}

double Coordinates::AconvertY(std::string_view text, const Target& target) const
{
    return divide(height(text, target), multiplier(target));
}

double Coordinates::AconvertR(std::string_view text, const Target& target)
{
    const double number = numberOf(text);
    switch (suffixOf(text)) {
    case 'A':
    case 'F':
        return number * absoluteX(target).unit;
    case 'P':
        return number * std::abs(AconvertX(frame.refX2, target) - AconvertX(frame.refX, target)) / 100;
    default:
        return number;
    }
}

QPointF Coordinates::point(std::string_view x, std::string_view y, const Target& target)
{
    return {AconvertX(x, target), target.axes.mirrored(height(y, target))};
}

std::optional<double> Coordinates::TConvert(std::string_view text)
{
    text = trim(before(text, ','));
    if (text.size() == 2 && isDigit(text[1]) && contains("TL", upper(text[0]))) {
        double& mark = timeMarks[std::size_t(text[1] - '0')];
        if (upper(text[0]) == 'T')
            mark = m_time.plotSeconds;
        return mark;
    }
    if (!contains(text, ':'))
        return {};

    DayCount moment = toDateTime(text);
    if (text.find_first_of("/-") == text.npos)
        moment += std::floor(m_time.at(m_time.plotSeconds));
    // A day count is not exact to the microsecond.
    return checked(std::round((moment - m_time.plotStartTime) * secondsPerDay * 1000) / 1000);
}

Coordinates::Ruler Coordinates::absoluteX(const Target& target) const
{
    if (m_ranges.plotMode == 0)
        return {target.axes.TMIN(), target.axes.timeSpan() / 100};
    return {target.picture.scale().left(), target.picture.scale().width() / 255};
}

Coordinates::Ruler Coordinates::absoluteY(const Target& target) const
{
    if (m_ranges.plotMode == 0)
        return {target.axes.lo(), target.axes.valueSpan() / 100};
    return {target.axes.mirrored(target.picture.scale().bottom()), target.picture.scale().height() / 255};
}

double Coordinates::multiplier(const Target& target) const
{
    if (target.isObject)
        return 1;
    return m_ranges.AMUL == 0 ? 0.0001 : *m_ranges.AMUL;
}

TimeFormat Coordinates::timeFormat() const
{
    if (!m_ranges.mnuRealTime)
        return {};
    return {m_time.dataStartTime.value_or(m_time.plotStartTime)};
}

} // namespace orvandel
