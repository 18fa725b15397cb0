#include "settings/Configuration.h"

#include "core/History.h"
#include "core/Options.h"
#include "core/Ranges.h"
#include "core/Reports.h"
#include "platform/Number.h"
#include "platform/Text.h"
#include "plot/Plot.h"
#include "plot/PlotCommands.h"
#include "plot/Spans.h"
#include "settings/RecordDecoder.h"

namespace orvandel {

namespace {

constexpr std::string_view defaultMaxPoints = "500";

template <class T>
struct Applied {
    Setting<T> Configuration::*draft;
    Setting<T> DisplayOptions::*setting;
};

constexpr Applied<Colour> colours[] = {
    {&Configuration::PicColorAnalog, &DisplayOptions::colorAnalog},
    {&Configuration::PicColorDigital, &DisplayOptions::colorDigital},
    {&Configuration::picColorGrid, &DisplayOptions::colorGrid},
    {&Configuration::picColormGrid, &DisplayOptions::colorMGrid},
    {&Configuration::picColorText, &DisplayOptions::colorText},
    {&Configuration::PicColorBack, &DisplayOptions::colorBack},
};

constexpr Applied<int> widths[] = {
    {&Configuration::cboAWidth, &DisplayOptions::widthAnalog},
    {&Configuration::cboDWidth, &DisplayOptions::widthDigital},
    {&Configuration::cboGridWidth, &DisplayOptions::widthGrid},
};

void forEachColourAndWidth(auto visit)
{
    for (const auto& colour : colours)
        visit(colour.draft, colour.setting);
    for (const auto& width : widths)
        visit(width.draft, width.setting);
}

template <class T>
void follow(Setting<T>& draft, const Setting<T>& setting)
{
    setting.watch(nullptr, [&draft](const T& value) { draft = value; });
}

template <class Number>
void followAsText(Setting<std::string>& draft, const Setting<Number>& setting)
{
    setting.watch(nullptr, [&draft](Number value) { draft = numberText(value); });
}

DataFormat formatOf(bool binary, bool specialDelimiter)
{
    if (binary)
        return DataFormat::Binary;
    return specialDelimiter ? DataFormat::SpecialDelimiter : DataFormat::Ascii;
}

/// A logarithmic axis ends at powers of ten; while it is being switched on, any whole number will do.
double logLimit(double typed, double fallback, bool switchingOn)
{
    if (typed <= 0)
        return fallback;
    const double exponent = std::log10(typed);
    const bool powerOfTen = std::abs(exponent - std::round(exponent)) < 1e-7;
    return powerOfTen || (switchingOn && typed == std::round(typed)) ? typed : fallback;
}

} // namespace

Configuration::Configuration(const Needs& needs)
    : m_needs(needs)
    , m_stored(needs.store.section())
{
    followSettings();
    Setting<std::string>& txtMaxDataPoints = m_needs.plotOptions.txtMaxDataPoints;
    txtMaxDataPoints = m_stored.get("DPNTS", defaultMaxPoints);
    m_needs.reports.attempt([&] { m_needs.history.setMaxPoints(leadingNumber(*txtMaxDataPoints)); });
}

void Configuration::followSettings()
{
    const Ranges& ranges = m_needs.ranges;
    follow(timeUnit, ranges.timeDivisor);
    follow(txtXlabel, ranges.xLabel);
    follow(txtYLabel, ranges.Aunits);
    follow(chkRealTime, ranges.mnuRealTime);
    followAsText(txtMult, ranges.AMUL);
    followAsText(txtALines, ranges.gridLinesY);
    followAsText(txtTLines, ranges.gridLinesX);

    forEachColourAndWidth(
        [&](auto draft, auto setting) { follow(this->*draft, m_needs.displayOptions.*setting); });

    const InputOptions& input = m_needs.inputOptions;
    follow(chkUseChecksum, input.mnuUseChecksum);
    follow(txtParseChar, input.parseChar);
    followAsText(txtBinNum, input.lenBinary);
    // Both switches may be on. The page shows the one switched on last, so that applying it keeps that one.
    const auto showFormat = [this](const Setting<bool>& setting, DataFormat format,
                                   const Setting<bool>& other, DataFormat otherFormat) {
        setting.watch(nullptr, [this, format, &other, otherFormat](bool on) {
            dataFormat = on ? format : other ? otherFormat : DataFormat::Ascii;
        });
    };
    showFormat(input.mnuUseBinary, DataFormat::Binary, input.mnuSpecialParse, DataFormat::SpecialDelimiter);
    showFormat(input.mnuSpecialParse, DataFormat::SpecialDelimiter, input.mnuUseBinary, DataFormat::Binary);
}

void Configuration::OK_Click()
{
    try {
        if (applyAxes())
            m_needs.plot.redraw();
    } catch (const Error&) {
        m_needs.reports.lstLog.add("An error occurred setting the scales");
    }
}

bool Configuration::applyAxes()
{
    Ranges& ranges = m_needs.ranges;
    Spans& spans = m_needs.plot.spans();

    // The boxes follow the ranges, so all are read before any range is assigned.
    const bool logarithmic = spans.chkLogY;
    const auto analogLimit = [&](const std::string& text, double logFallback) {
        const double typed = leadingNumber(text);
        return logarithmic ? logLimit(typed, logFallback, !ranges.mnuLogY) : typed;
    };
    const double AMIN = analogLimit(spans.txtmin, 1);
    const double AMAX = analogLimit(spans.txtmax, 1000);
    const double typedTMIN = leadingNumber(*spans.txtTimeMin);
    const double typedTMAX = leadingNumber(*spans.txtTimeMax);
    const double TMIN = checked(typedTMIN * timeUnit);
    const double TMAX = checked(typedTMAX * timeUnit);
    const double AMUL = leadingNumber(*txtMult);
    const int gridLinesY = toInt16(leadingNumber(*txtALines));
    const int gridLinesX = toInt16(leadingNumber(*txtTLines));
    // The boxes keep what was typed, so that the user can mend it.
    PlotCommands& commands = m_needs.plot.commands();
    if (!commands.checkSpan("Analog", AMIN, AMAX) || !commands.checkSpan("Time", typedTMIN, typedTMAX))
        return false;

    ranges.mnuRealTime = chkRealTime;
    ranges.mnuLogY = logarithmic;
    ranges.AMIN = AMIN;
    ranges.AMAX = AMAX;
    ranges.timeDivisor = timeUnit;
    ranges.TMIN = TMIN;
    ranges.TMAX = TMAX;
    ranges.xLabel = txtXlabel;
    ranges.Aunits = txtYLabel;
    ranges.AMUL = AMUL;
    ranges.gridLinesY = gridLinesY;
    ranges.gridLinesX = gridLinesX;
    spans.showRanges();
    spans.listBoxes();
    return true;
}

void Configuration::cmdColorSet_Click()
{
    applyColours();
    m_needs.reports.attempt([&] { m_needs.plot.redraw(); });
}

void Configuration::applyColours()
{
    forEachColourAndWidth([&](auto draft, auto setting) { m_needs.displayOptions.*setting = this->*draft; });
}

bool Configuration::cmdSetData_Click()
{
    return m_needs.reports.attempt([&] {
        RecordDecoder::typedLength(*txtBinNum);
        applyMaxPoints();
        applyDataFormat();
    });
}

void Configuration::applyDataFormat()
{
    InputOptions& input = m_needs.inputOptions;
    const DataFormat format = dataFormat;
    input.mnuUseBinary = format == DataFormat::Binary;
    input.mnuSpecialParse = format == DataFormat::SpecialDelimiter;
    input.mnuUseChecksum = chkUseChecksum;
    input.parseChar = txtParseChar;
    input.lenBinary = RecordDecoder::typedLength(*txtBinNum);
}

void Configuration::applyMaxPoints()
{
    const std::size_t earlier = m_needs.history.maxPoints();
    m_needs.history.setMaxPoints(leadingNumber(*m_needs.plotOptions.txtMaxDataPoints));
    if (m_needs.history.maxPoints() != earlier)
        m_needs.plot.ResetPlot();
}

void Configuration::cmdDataSet_Click()
{
    if (!cmdSetData_Click())
        return;
    m_stored.saveBool("ASCII", *dataFormat == DataFormat::Ascii);
    m_stored.saveBool("BINARY", *dataFormat == DataFormat::Binary);
    m_stored.saveBool("PARSE", *dataFormat == DataFormat::SpecialDelimiter);
    m_stored.saveNumber("CKSUM", *chkUseChecksum);
    m_stored.save("NUMBYTES", *txtBinNum);
    m_stored.saveNumber("FLUSH", *m_needs.plotOptions.mnuCircBuffer);
    m_stored.save("PCHAR", *txtParseChar);
    m_stored.save("DPNTS", *m_needs.plotOptions.txtMaxDataPoints);
}

void Configuration::reloadDataFormat()
{
    dataFormat = formatOf(m_stored.getBool("BINARY", false), m_stored.getBool("PARSE", false));
    chkUseChecksum = m_stored.getBool("CKSUM", true);
    txtBinNum = m_stored.get("NUMBYTES", "1");
    txtParseChar = m_stored.get("PCHAR", ",");
    m_needs.plotOptions.mnuCircBuffer = m_stored.getBool("FLUSH", false);
    m_needs.reports.trap("frmmain.newplot", [&] { applyDataFormat(); });
    m_needs.reports.trap("frmmain.newplot", [&] { applyMaxPoints(); });
    m_needs.plotOptions.txtMaxDataPoints = m_stored.get("DPNTS", defaultMaxPoints);
}

void Configuration::restoreAxesAndColours()
{
    const DisplayOptions display;
    forEachColourAndWidth([&](auto draft, auto setting) { this->*draft = display.*setting; });
    applyColours();

    const Ranges ranges;
    Spans& spans = m_needs.plot.spans();
    spans.chkLogY = false; // First, since it swaps the analog boxes.
    spans.txtmin = numberText(ranges.AMIN);
    spans.txtmax = numberText(ranges.AMAX);
    spans.txtTimeMin = numberText(ranges.TMIN);
    spans.txtTimeMax = numberText(ranges.TMAX);
    timeUnit = ranges.timeDivisor;
    txtXlabel = ranges.xLabel;
    txtYLabel = ranges.Aunits;
    chkRealTime = ranges.mnuRealTime;
    txtMult = numberText(ranges.AMUL);
    txtALines = numberText(ranges.gridLinesY);
    txtTLines = numberText(ranges.gridLinesX);
    OK_Click();
}

} // namespace orvandel
