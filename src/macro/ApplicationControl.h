#pragma once

#include "platform/Shell.h"

#include <optional>
#include <string_view>

namespace orvandel {

class FileGuard;
class ProgramFolder;
class Prompts;
class Reports;
struct MacroNeeds;
struct SecurityOptions;

/// The instructions that open a document, start a program and type into it.
class ApplicationControl {
public:
    explicit ApplicationControl(const MacroNeeds& needs);

private:
    void openDocument(std::string_view name);
    void startProgram(std::string_view commandLine);
    void typeKeys(std::string_view keys);
    bool isAllowed(std::string_view subject, std::string_view argument) const;

    Prompts& m_prompts;
    Shell& m_shell;
    Reports& m_reports;
    const ProgramFolder& m_folder;
    const FileGuard& m_guard;
    const SecurityOptions& m_security;
    std::optional<Shell::ProcessId> m_appTaskId;
};

} // namespace orvandel
