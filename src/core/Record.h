#pragma once

#include "core/PlotTime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvandel {

/// Converts the stamps of a run of records, of which many lie in one second, to and from their text.
class RecordStamps {
public:
    std::string text(DayCount stamp, double datTime) { return m_format(stamp) + hundredthsText(datTime); }
    std::optional<DayCount> parse(std::string_view text);

private:
    DateFormatter m_format{shortDateTimeMask};
    std::string m_parsedText;
    std::optional<DayCount> m_parsed;
};

/// One entry of the history. A sample is a few numbers; the texts that a plot file holds for it are made
/// on demand, and stored only where the numbers would not give them back exactly.
class Record {
public:
    enum class Kind : std::uint8_t {
        /// The first field of a data line, already multiplied.
        FirstField,
        /// A later field, not yet multiplied.
        Channel,
        /// A digital or drawing line, or whatever else a file held: see text().
        Line,
    };

    static Record firstField(double value, const PlotTime& time);
    /// `field` is the text as received, and `value` the number that it reads as.
    static Record channel(int channel, double value, std::string_view field, const PlotTime& time);
    static Record line(std::string_view tag, std::string text, const PlotTime& time);
    /// A record from the four fields of a plot file. It gives the same four back.
    static Record fromTexts(std::string_view tag, std::string_view stamp, double time, std::string_view line,
                            RecordStamps& stamps);

    Kind kind() const { return m_kind; }
    int channel() const { return m_channel; }
    double value() const { return m_value; }
    /// The datLine() of a Line, without the copy.
    const std::string& text() const { return m_texts->line; }

    double datTime() const { return m_time; }
    /// Three characters.
    std::string datTag() const;
    std::string datStamp() const;
    std::string datStamp(RecordStamps& stamps) const;
    std::string datLine() const;

private:
    struct Texts {
        std::string tag;
        std::string line;
        std::optional<std::string> stamp;
    };

    Record(Kind kind, double value, double time, DayCount stamp);
    void setField(int channel, std::string_view field);
    void keepTexts(std::string_view tag, std::string line);

    double m_value;
    double m_time;
    DayCount m_stamp;
    std::unique_ptr<Texts> m_texts;
    Kind m_kind;
    std::uint8_t m_channel = 0;
    std::uint8_t m_decimals = 0;
    std::uint8_t m_leadingBlanks = 0;
};

} // namespace orvandel
