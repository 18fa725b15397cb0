#include "interp/DataLines.h"

#include "core/Options.h"
#include "core/Reports.h"
#include "core/Statistics.h"
#include "core/Variables.h"
#include "files/Logs.h"
#include "interp/ErrorStop.h"
#include "interp/Passwords.h"
#include "macro/Routines.h"
#include "objects/PlotObjects.h"
#include "platform/GatewayProtocol.h"
#include "platform/Number.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "plot/Plot.h"

namespace orvandel {

DataLines::DataLines(const Needs& needs)
    : m_needs(needs)
{
}

void DataLines::analog(std::string_view line)
{
    listIf(m_needs.logOptions.chkAnalog, line);
    m_needs.logs.writeDataLog(line, m_needs.time.stampedLine);
    if (!m_needs.inputOptions.mnuSpecialParse)
        return analogFields(line);

    const auto fields = split(line, *m_needs.inputOptions.parseChar);
    m_needs.latest.lastMessage = line;
    m_needs.latest.lastDataFields.assign(fields.begin(), fields.end());
    analogFields(join(fields, ","));
}

void DataLines::analogFields(std::string_view line)
{
    const bool replayed = m_needs.time.stampedLine;
    const bool plotted = replayed || !m_needs.macroOptions.mnuUseA;
    const bool counted = !plotted && !trimLeft(line).empty() && isNumberLed(trimLeft(line).front());
    if (plotted && !m_needs.plot.plotAnalog(line))
        reportOverflow(line);
    if (counted)
        attemptUnlessErrorsStop(m_needs.inputOptions, m_needs.reports, [&] { countChannels(line); });
    if ((plotted || counted) && !replayed)
        m_needs.objects.runDataEvent(DataEvent::Analog, plotted);
    m_needs.routines.callDefaultForData(line, replayed);
}

/// "Use analog data for macro only": the values go into the statistics, up to the first gap in the line.
void DataLines::countChannels(std::string_view line)
{
    const Moment moment = m_needs.time.moment();
    auto& channels = m_needs.statistics.channels;
    std::size_t channel = 0;
    for (auto rest = line; !before(rest, ',').empty(); rest = after(rest, ',')) {
        if (channel == channels.size())
            throw Error::outOfRange();
        const auto field = before(rest, ',');
        channels[channel++].add({leadingNumber(field), moment, std::string(field)});
    }
}

void DataLines::reportOverflow(std::string_view line)
{
    m_needs.reports.lstLog.add("Bad Data, too large once multiplied : " + withoutPasswords(line));
    m_needs.reports.showStatus("Bad Data, too large");
}

void DataLines::digital(std::string_view line)
{
    if (!m_needs.plotOptions.mnuPlotData)
        return;
    listIf(m_needs.logOptions.chkDigital, line);
    m_needs.plot.plotDigital(line);
    m_needs.objects.runDataEvent(DataEvent::Digital);
}

void DataLines::drawing(std::string_view line, std::string_view tag)
{
    m_needs.plot.plotDrawing(line, tag);
    listIf(m_needs.logOptions.chkDraw && (m_needs.plotOptions.mnuPlotData || !line.starts_with('^')), line);
}

void DataLines::comment(std::string_view line)
{
    listIf(m_needs.logOptions.chkComments, line);
}

void DataLines::message(std::string_view line)
{
    const std::string text(trimLeft(replaceAll(line, "(ER)", "")));
    const bool isGatewayGreeting = contains(text, gatewayWelcome);
    if (isGatewayGreeting || m_afterInitLabel)
        return;
    if (contains(text, gatewayNotice))
        m_needs.prompts.inform("TCP Connection closed");
    m_afterInitLabel = text == "INIT:";
    m_needs.latest.lastMessage = text;
    if (text.empty())
        return;

    attemptUnlessErrorsStop(m_needs.inputOptions, m_needs.reports,
                            [&] { m_needs.routines.callDefaultForMessage(text); });
    m_needs.objects.runDataEvent(DataEvent::Message);
    if (!m_needs.macroOptions.mnuUseMsgs) {
        m_needs.lstMsgs.add(m_needs.logs.writeMessageLog(text));
        messageListed.notify();
    }
}

void DataLines::listIf(bool wanted, std::string_view line)
{
    if (wanted)
        m_needs.reports.lstLog.add(withoutPasswords(line));
}

} // namespace orvandel
