#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvandel {

/// The desktop and the other programs on it. Nothing here goes through a command interpreter.
class Shell {
public:
    using ProcessId = std::int64_t;

    virtual ~Shell() = default;

    /// Opens a file with the program that the desktop has for it; false if it has none.
    virtual bool openDocument(const std::string& path) = 0;
    /// Starts a program, the first of `arguments`, and leaves it running. Fails if it cannot be started.
    virtual ProcessId startProgram(const std::vector<std::string>& arguments,
                                   const std::string& workingFolder) = 0;
};

class DesktopShell final : public Shell {
public:
    bool openDocument(const std::string& path) override;
    ProcessId startProgram(const std::vector<std::string>& arguments,
                           const std::string& workingFolder) override;
};

} // namespace orvandel
