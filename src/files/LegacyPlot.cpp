#include "files/LegacyPlot.h"

#include "core/History.h"
#include "files/FieldReader.h"
#include "platform/Error.h"
#include "platform/Number.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvandel {

namespace {

/// Any version that is not listed has the layout `Ver200`.
enum class Layout { Ver09, Ver096, Ver100, Ver110, Ver120, Ver130, Ver150, Ver200, Ver220 };

Layout layoutOf(std::string_view version)
{
    using enum Layout;
    constexpr std::pair<std::string_view, Layout> layouts[] = {
        {"Ver 0.9", Ver09},   {"Ver 0.96", Ver096}, {"Ver 1.00", Ver100}, {"Ver 1.10", Ver110},
        {"Ver 1.20", Ver120}, {"Ver 1.30", Ver130}, {"Ver 1.50", Ver150}, {"Ver 2.20", Ver220},
    };
    const auto* found = std::ranges::find(layouts, version, [](const auto& entry) { return entry.first; });
    return found == std::end(layouts) ? Ver200 : found->second;
}

class LegacyReader {
public:
    LegacyReader(Layout layout, FieldReader& file)
        : m_layout(layout)
        , m_file(file)
    {
    }

    LegacyPlot read()
    {
        readLaterAdditions();
        readAxes();
        readStatistics();
        readDisplay();
        try {
            readSamples();
            readDrawings();
        } catch (const Error&) {
            m_plot.isWhole = false;
        }
        while (m_plot.isWhole && !m_file.atEnd())
            m_plot.messages.emplace_back(m_file.line());
        return std::move(m_plot);
    }

private:
    using enum Layout;

    double number() { return m_file.next().number(); }
    std::optional<double> numberIfAny() { return findLeadingNumber(text()); }
    std::string_view text() { return m_file.next().text; }
    bool flag() { return m_file.next().isOn(); }

    void readLaterAdditions()
    {
        if (m_layout >= Ver200) {
            m_plot.dataMin = numberIfAny();
            m_plot.dataMax = numberIfAny();
        }
        if (m_layout >= Ver150)
            m_plot.Aunits = text();
        if (m_layout >= Ver130)
            m_plot.rgapFactor = number();
        if (m_layout == Ver220)
            m_plot.tgapOn = flag();
    }

    void readAxes()
    {
        m_plot.maxPoints = number() + (m_layout < Ver120 ? 1 : 0);
        m_count = std::clamp(std::floor(number()), 0.0, double(History::mostPoints));
        for (int unused = m_layout == Ver09 ? 2 : 1; unused > 0; --unused)
            m_file.next();
        m_plot.timeDivisor = number();
        m_plot.xLabel = text();
        for (double* end : {&m_plot.AMIN, &m_plot.AMAX, &m_plot.TMIN, &m_plot.TMAX})
            *end = number();
        m_plot.startTimeText = text();
    }

    void readStatistics()
    {
        m_plot.maximum = {number(), numberIfAny()};
        m_plot.minimum = {number(), numberIfAny()};
        m_plot.average = numberIfAny();
    }

    void readDisplay()
    {
        if (m_layout >= Ver110) {
            m_plot.look = LegacyPlot::Look{number(), number(), number(), number(), number(), number(),
                                           number(), number(), number(), number(), number()};
        }
        if (m_layout >= Ver120) {
            m_plot.plotMode = number();
            const auto start = m_file.next();
            m_plot.dataStartTime = start.dateTime();
            m_plot.startTimeIsDate = start.isDateTime();
            m_plot.switches = LegacyPlot::Switches{flag(), flag(), flag(), flag(), flag(), flag(), flag()};
        }
    }

    void readSamples()
    {
        // The oldest layout's samples mean nothing to later versions.
        if (m_layout == Ver09) {
            while (!m_file.atEnd() && skipOldestRecord()) {
            }
            return;
        }
        while (double(m_plot.records.size()) < m_count)
            m_plot.records.push_back(record());
        record(); // the free slot
    }

    /// False after the record that ends the list.
    bool skipOldestRecord()
    {
        const std::array fields{number(), number(), number(), number()};
        return fields[0] != -1;
    }

    Record record()
    {
        // A field lasts only until the next is read.
        m_tag = m_layout == Ver096 ? "" : text();
        m_stamp = m_layout == Ver096 ? "" : text();
        const double time = number();
        return Record::fromTexts(m_tag, m_stamp, time, text(), m_stamps);
    }

    void readDrawings()
    {
        if (m_layout == Ver09)
            return;
        const double count = number();
        while (double(m_plot.drawLines.size() + 1) <= count)
            m_plot.drawLines.emplace_back(text());
        m_file.next(); // the free entry
    }

    Layout m_layout;
    FieldReader& m_file;
    LegacyPlot m_plot;
    double m_count = 0;
    RecordStamps m_stamps;
    std::string m_tag, m_stamp;
};

} // namespace

LegacyPlot readLegacyPlot(std::string_view version, FieldReader& file)
{
    return LegacyReader(layoutOf(version), file).read();
}

} // namespace orvandel
