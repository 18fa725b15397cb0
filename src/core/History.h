#pragma once

#include "core/Record.h"
#include "platform/Signal.h"

#include <deque>
#include <string>
#include <vector>

namespace orvandel {

/// The samples, digital lines and "^" drawings of the plot, oldest first.
class History {
public:
    /// More would not fit in the memory of an ordinary computer.
    static constexpr std::size_t mostPoints = 20'000'000;

    /// The number of records.
    std::size_t DatPointer() const { return std::min(m_records.size(), m_maxPoints); }
    const Record& operator[](std::size_t index) const { return m_records[index]; }
    auto begin() const { return m_records.begin(); }
    auto end() const { return begin() + std::ptrdiff_t(DatPointer()); }

    std::size_t maxPoints() const { return m_maxPoints; }
    /// Keeps the records that fit. Fails below 1 and above mostPoints.
    void setMaxPoints(double points);
    bool isFull() const { return m_records.size() >= m_maxPoints; }

    /// What is added to a full history does not count until room is made, and only the last line's worth
    /// of it is kept: a line that straddles the maximum loses no field to a flush.
    void add(Record record);
    /// The record last added to a full history, if any.
    const Record* overflow() const { return m_records.size() > m_maxPoints ? &m_records.back() : nullptr; }

    void dropOldest(std::size_t count);
    void clear();
    /// Takes the records of a file in place of its own, and grows if they need it.
    void assign(std::deque<Record> records);

    /// Notified for every record, so listeners must be cheap.
    Signal<> changed;

private:
    std::deque<Record> m_records;
    std::size_t m_maxPoints = 500;
};

/// The "@" drawings, in their stored form. They are drawn again by every redraw.
class ConstantDrawings {
public:
    const std::vector<std::string>& drawLines() const { return m_lines; }
    std::size_t drawLineCount() const { return m_lines.size(); }

    /// A full list has each further drawing replace its last, so that the newest is kept.
    void add(std::string line);
    void clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};

} // namespace orvandel
