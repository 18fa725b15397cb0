#include "core/InputBuffer.h"

#include "platform/Error.h"
#include "platform/Number.h"
#include "platform/Text.h"

#include <algorithm>

namespace orvandel {

namespace {

constexpr std::size_t mostCharacters = 32 << 20;
constexpr std::size_t mostLines = 1 << 20;

/// Adds `bytes` to the line in `unfinished`, and hands each line that they finish to `finished`.
template <class Finished>
void cutLines(std::string_view bytes, std::string& unfinished, Finished finished)
{
    constexpr std::string_view continued = "(;)";
    while (!bytes.empty()) {
        const auto piece = before(bytes, '\r');
        unfinished += piece;
        if (contains(piece, '\n'))
            std::erase(unfinished, '\n');
        if (piece.size() == bytes.size())
            return;
        bytes.remove_prefix(piece.size() + 1);

        if (unfinished.ends_with(continued))
            unfinished.replace(unfinished.size() - continued.size(), continued.size(), "(ER)");
        else if (!unfinished.empty())
            finished(std::exchange(unfinished, {}));
    }
}

} // namespace

InputBuffer::InputBuffer()
{
    txtBuffer.watch(nullptr, [this](const std::string& text) { m_queueSize = typedNumber(text); });
}

void InputBuffer::insert(std::deque<Line>::const_iterator position, std::string_view text)
{
    std::vector<Line> lines;
    std::size_t characters = 0;
    const auto add = [&](std::string line) {
        characters += line.size() + 1;
        if (m_characters + characters > mostCharacters || m_lines.size() + lines.size() >= mostLines)
            throw Error("Too many lines in the queue");
        lines.push_back({std::move(line)});
    };
    std::string last;
    cutLines(text, last, add);
    if (!last.empty())
        add(std::move(last));
    if (lines.empty())
        return;

    m_lines.insert(position, std::move_iterator(lines.begin()), std::move_iterator(lines.end()));
    m_characters += characters;
    sizeChanged.notify();
    filled.notify();
}

void InputBuffer::QueueFront(std::string_view text)
{
    insert(m_lines.begin(), text);
}

void InputBuffer::addRaw(std::string_view text)
{
    QueueFront(replaceAll(text, "(ER)", ""));
}

void InputBuffer::append(std::string_view text)
{
    const auto linesBefore = lineCount();
    insert(m_lines.end(), text);
    m_linesAppended += lineCount() - linesBefore;
}

void InputBuffer::replace(std::string_view text)
{
    dropLines();
    append(text);
}

bool InputBuffer::admitsTick(const void* timer)
{
    if (!hasLines())
        m_ticked.clear();
    if (std::ranges::count(m_ticked, timer) > 0)
        return false;
    m_ticked.push_back(timer);
    return true;
}

void InputBuffer::receive(std::string_view bytes)
{
    cutLines(bytes, m_unfinished, [this](std::string line) {
        m_characters += line.size() + 1;
        m_receivedCharacters += line.size() + 1;
        ++m_linesAppended;
        m_lines.push_back({std::move(line), true});
    });
    sizeChanged.notify();
    if (hasLines())
        filled.notify();
}

std::optional<InputBuffer::Line> InputBuffer::take()
{
    if (m_lines.empty())
        return {};
    Line line = std::move(m_lines.front());
    m_lines.pop_front();
    m_ticked.clear();
    m_characters -= line.text.size() + 1;
    if (line.received)
        m_receivedCharacters -= line.text.size() + 1;
    sizeChanged.notify();
    return line;
}

void InputBuffer::bringReceivedForward()
{
    std::ranges::stable_partition(m_lines, &Line::received);
}

std::string InputBuffer::text(std::size_t most) const
{
    std::string text;
    for (auto line = m_lines.begin(); line != m_lines.end() && text.size() < most; ++line)
        text.append(line->text) += '\r';
    return text.append(m_unfinished).substr(0, most);
}

void InputBuffer::clear()
{
    dropUnfinishedLine();
    dropLines();
}

void InputBuffer::dropLines()
{
    m_lines.clear();
    m_characters = m_receivedCharacters = 0;
    sizeChanged.notify();
}

void InputBuffer::makeRoom(std::size_t margin)
{
    if (double(size()) > m_queueSize)
        txtBuffer = std::to_string(size() + margin);
}

} // namespace orvandel
