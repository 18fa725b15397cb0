#pragma once

#include "platform/Setting.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// `rawdatain`: the one queue of lines that wait for the interpreter.
///
/// Text is cut into lines as it comes in: a line ends at CR, LFs and empty lines are dropped, and a line
/// that ends in "(;)" is joined to the next by "(ER)". The last line of queued text needs no CR. Writers
/// never add braces: a line remembers whether it was received, and only those are checked for them.
class InputBuffer {
public:
    struct Line {
        /// Without its CR.
        std::string text;
        bool received = false;
    };

    InputBuffer();

    // These fail, and queue nothing, when a runaway macro has filled the buffer to its ceiling.

    /// Queues lines to run next.
    void QueueFront(std::string_view text);
    /// The same for text in which a left-over "(ER)" means nothing.
    void addRaw(std::string_view text);
    /// Queues lines to run after all complete lines that wait now.
    void append(std::string_view text);
    /// Drops the lines that wait, and queues `text`.
    void replace(std::string_view text);

    /// Whether `timer` should queue its lines: not if none has been taken since it last did. Ticks that
    /// piled up under a dialog would trip the queue guard.
    bool admitsTick(const void* timer);

    /// Takes bytes from the link. An unfinished line waits apart for the rest of it.
    void receive(std::string_view bytes);

    std::optional<Line> take();
    /// Puts the received lines, in their order, ahead of the queued ones.
    void bringReceivedForward();

    bool hasLines() const { return !m_lines.empty(); }
    std::size_t lineCount() const { return m_lines.size(); }
    bool hasReceivedLines() const { return m_receivedCharacters > 0; }
    /// How many lines were ever put at the back. Lines put in front leave it alone, so it tells a reader
    /// when all that was waiting at some moment has been taken.
    std::uint64_t linesAppended() const { return m_linesAppended; }
    const std::string& unfinishedLine() const { return m_unfinished; }
    /// The characters that wait, CRs and the unfinished line included.
    std::size_t size() const { return m_characters + m_unfinished.size(); }
    /// The share of size() that the program queued itself.
    std::size_t queuedSize() const { return m_characters - m_receivedCharacters; }
    /// All that waits as one text, cut after `most` characters.
    std::string text(std::size_t most = std::string::npos) const;

    void clear();
    /// The unfinished line stays, since the rest of it alone would read as values that were never sent.
    void dropLines();
    void dropUnfinishedLine() { m_unfinished.clear(); }

    /// The number in `txtBuffer`. The buffer does not enforce it; the pump does.
    double queueSize() const { return m_queueSize; }
    /// Raises the queue size to `margin` above what waits, if that exceeds it, so that the program's own
    /// lines never trip the guards against a device that sends too fast.
    void makeRoom(std::size_t margin = 500);

    Setting<std::string> txtBuffer{"3000"};
    /// Brace mode: every received line must be wrapped in "{" and "}".
    bool bracecheck = false;

    /// There are lines to take.
    Signal<> filled;
    /// Notified whenever size() may have changed, so listeners must be cheap.
    Signal<> sizeChanged;

private:
    void insert(std::deque<Line>::const_iterator position, std::string_view text);

    std::deque<Line> m_lines;
    std::string m_unfinished;
    std::vector<const void*> m_ticked;
    std::size_t m_characters = 0;
    std::size_t m_receivedCharacters = 0;
    std::uint64_t m_linesAppended = 0;
    double m_queueSize = 0;
};

} // namespace orvandel
