#pragma once

#include "platform/Keystrokes.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvandel {

/// The desktop and the other programs on it. Nothing here goes through a command interpreter.
class Shell {
public:
    using ProcessId = std::int64_t;

    virtual ~Shell() = default;

    /// Opens a file with the program that the desktop has for it; false if it has none. The desktop may find
    /// that out only after it has looked: then `failed`, unless empty, runs later from the event loop.
    virtual bool openDocument(const std::string& path, std::function<void()> failed) = 0;
    /// Opens a file in the desktop's text editor, whatever its type. The program for a macro is this one,
    /// which would run it. Without a text editor, the file is opened as openDocument() opens it, and
    /// `failed` runs as it says.
    virtual bool editText(const std::string& path, std::function<void()> failed) = 0;
    /// Starts a program, the first of `arguments`, and leaves it running. Fails if it cannot be started.
    virtual ProcessId startProgram(const std::vector<std::string>& arguments,
                                   const std::string& workingFolder) = 0;
    /// Activates a window of the program that was started last, and types into that and no other. False if
    /// there is none, or if the desktop does not allow it.
    virtual bool typeInto(ProcessId program, const std::vector<Keystroke>& keys) = 0;
};

class DesktopShell final : public Shell {
public:
    bool openDocument(const std::string& path, std::function<void()> failed) override;
    bool editText(const std::string& path, std::function<void()> failed) override;
    ProcessId startProgram(const std::vector<std::string>& arguments,
                           const std::string& workingFolder) override;
    bool typeInto(ProcessId program, const std::vector<Keystroke>& keys) override;

private:
    struct Started {
        ProcessId process = 0;
        /// It has one to itself, shared only with the programs that it starts.
        ProcessId processSession = -1;
        std::chrono::steady_clock::time_point time;
    };

    Started m_latest;
};

} // namespace orvandel
