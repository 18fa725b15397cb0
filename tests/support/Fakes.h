#pragma once

// What stands in for the computer around the program. Each records what it was asked, in public members.

#include "platform/Error.h"
#include "platform/Keyring.h"
#include "platform/Prompts.h"
#include "platform/SerialPort.h"
#include "platform/Shell.h"

#include <QTimer>

#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace orvandel {

class FakePrompts final : public Prompts {
public:
    Answer show(const MessageBox& box) override
    {
        boxes.push_back(box);
        if (whileShown)
            whileShown();
        return box.buttons == MessageBox::Buttons::Ok ? Answer::Yes : next(answers).value_or(Answer::No);
    }

    std::optional<std::string> input(const InputBox& box) override
    {
        inputBoxes.push_back(box);
        return next(typed);
    }

    std::optional<std::string> chooseFile(const FileBox& box) override
    {
        fileBoxes.push_back(box);
        return next(files);
    }

    std::optional<Colour> chooseColour(Colour) override { return next(colours); }

    bool waitFor(const WaitBox& box) override
    {
        if (whileWaiting && whileWaiting() == Answer::Cancel)
            return false;
        return box.endsWithin(std::chrono::minutes(2));
    }

    void beep() override { ++beeps; }

    /// The texts of the message boxes since the last call.
    std::vector<std::string> takeTexts()
    {
        std::vector<std::string> texts;
        for (const auto& box : std::exchange(boxes, {}))
            texts.push_back(box.text);
        return texts;
    }

    /// What the user will answer, in turn; then No, or Cancel.
    std::deque<Answer> answers;
    std::deque<std::string> typed;
    std::deque<std::string> files;
    std::deque<Colour> colours;
    /// What happens while a message box is up.
    std::function<void()> whileShown;
    /// The same for a box that waits for work to end; the user may answer Cancel.
    std::function<Answer()> whileWaiting;

    std::vector<MessageBox> boxes;
    std::vector<InputBox> inputBoxes;
    std::vector<FileBox> fileBoxes;
    int beeps = 0;

private:
    template <class T>
    static std::optional<T> next(std::deque<T>& queue)
    {
        if (queue.empty())
            return {};
        T first = queue.front();
        queue.pop_front();
        return first;
    }
};

class FakeShell final : public Shell {
public:
    bool openDocument(const std::string& path, std::function<void()> failed) override
    {
        opened.push_back(path);
        // A failure that comes after the test has ended is dropped with the fake.
        if (opens == Opening::FailsLater && failed)
            QTimer::singleShot(0, &m_lifetime, std::move(failed));
        return opens != Opening::FailsAtOnce;
    }

    bool editText(const std::string& path, std::function<void()> failed) override
    {
        return openDocument(path, std::move(failed));
    }

    ProcessId startProgram(const std::vector<std::string>& arguments, const std::string&) override
    {
        started.push_back(arguments);
        return ProcessId(started.size());
    }

    bool typeInto(ProcessId program, const std::vector<Keystroke>& keys) override
    {
        typed.emplace_back(program, keys);
        return true;
    }

    /// Whether the desktop has a program for the documents, and when it tells that it has none.
    enum class Opening { Works, FailsAtOnce, FailsLater };
    Opening opens = Opening::Works;

    std::vector<std::pair<ProcessId, std::vector<Keystroke>>> typed;
    std::vector<std::string> opened;
    std::vector<std::vector<std::string>> started;

private:
    QObject m_lifetime;
};

/// A keyring that can stop answering, and start again, as a desktop's does when its service is not running.
/// Locked, it gives no password, as a desktop's does while locked or when the user cancels its unlock.
class FakeKeyring final : public Keyring {
public:
    std::optional<std::string> read(std::string_view name) override
    {
        ++uses;
        if (!available)
            throw Error(refusal);
        if (locked)
            return std::nullopt;
        const auto entry = passwords.find(std::string(name));
        return entry == passwords.end() ? std::nullopt : std::optional(entry->second);
    }

    void write(std::string_view name, std::string_view password) override
    {
        ++uses;
        if (!available)
            throw Error(refusal);
        if (locked)
            throw Error("The keyring refused access.");
        if (password.empty())
            passwords.erase(std::string(name));
        else
            passwords[std::string(name)] = password;
    }

    bool available = true;
    bool locked = false;
    std::string refusal = "No keyring service is running.";
    std::map<std::string, std::string> passwords;
    int uses = 0;
};

class FakeSerialPort final : public SerialPort {
public:
    void open(const SerialSettings& settings) override
    {
        if (!refusal.empty() && refusalIsLock)
            throw PortLocked(refusal);
        if (!refusal.empty())
            throw Error(refusal);
        openedWith = settings;
        m_waiting.clear();
        m_open = true;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }

    std::size_t waiting() const override { return m_waiting.size(); }
    std::string read(std::size_t most) override
    {
        const auto end = m_waiting.begin() + std::ptrdiff_t(std::min(most, waiting()));
        std::string bytes(m_waiting.begin(), end);
        m_waiting.erase(m_waiting.begin(), end);
        return bytes;
    }
    void discardInput() override { m_waiting.clear(); }

    void write(std::string_view bytes) override { written += bytes; }
    std::size_t unsent() const override { return 0; }

    void setDtr(bool on) override { m_dtr = on; }
    void setRts(bool on) override { m_rts = on; }
    bool dtr() const override { return m_dtr; }
    bool rts() const override { return m_rts; }
    InputLines inputLines() override { return lines; }

    /// The device sends.
    void deliver(std::string_view bytes)
    {
        if (!m_open)
            return;
        m_waiting.insert(m_waiting.end(), bytes.begin(), bytes.end());
        received.notify();
    }

    /// The same for bytes that come with a line error.
    void deliverDamaged(std::string_view bytes, LineError error)
    {
        m_waiting.insert(m_waiting.end(), bytes.begin(), bytes.end());
        lineError.notify(error);
        received.notify();
    }

    /// When set, opening fails with this reason.
    std::string refusal;
    /// The refusal is that of a lock file.
    bool refusalIsLock = false;
    InputLines lines;
    SerialSettings openedWith;
    std::string written;

private:
    std::deque<char> m_waiting;
    bool m_open = false;
    bool m_dtr = false;
    bool m_rts = false;
};

} // namespace orvandel
