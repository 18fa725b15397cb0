#include "macro/ApplicationControl.h"

#include "core/FileGuard.h"
#include "core/Reports.h"
#include "macro/MacroNeeds.h"
#include "platform/Error.h"
#include "platform/Keystrokes.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace orvandel {

namespace {

/// What the desktop would run rather than show: programs, scripts, archives of code and launchers, known by
/// their content as well as by their names.
bool isProgram(const std::string& path)
{
    constexpr const char* programTypes[] = {
        "application/x-executable",    "application/x-sharedlib",    "application/x-ms-dos-executable",
        "application/x-msi",           "application/x-java-archive", "application/x-desktop",
        "application/vnd.flatpak.ref",
    };
    // Windows runs these command files, and so may its emulators here.
    constexpr std::string_view commandFiles[] = {"BAT", "CMD", "PIF", "SCR"};

    const QFileInfo file(toQPath(path));
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    return file.isExecutable() ||
           std::ranges::any_of(programTypes, [&](auto name) { return type.inherits(name); }) ||
           std::ranges::any_of(commandFiles,
                               [&](auto extension) { return equalsNoCase(extensionOf(path), extension); });
}

} // namespace

ApplicationControl::ApplicationControl(const MacroNeeds& needs)
    : m_prompts(needs.prompts)
    , m_shell(needs.shell)
    , m_reports(needs.reports)
    , m_folder(needs.folder)
    , m_guard(needs.guard)
    , m_security(needs.security)
{
    needs.instructions.add("APPA", [this](Argument a) { openDocument(a.text()); });
    needs.instructions.add("APPE", [this](Argument a) { startProgram(a.text()); });
    needs.instructions.add("APPS", [this](Argument a) { typeKeys(a.text()); });
}

void ApplicationControl::openDocument(std::string_view name)
{
    if (!isAllowed("The associated program for ", name))
        return;
    // The desktop does not tell which program it started, so there is none to type into.
    m_appTaskId.reset();
    const auto path = m_folder.data(name);
    if (!isRegularFile(path))
        throw Error(concat("Could not find file for !APPA ", name));
    if (m_guard.isRestricted(path) || isProgram(path))
        throw Error(concat("Access denied for !APPA ", name));
    // The desktop may learn that no program shows the file only once the line is done.
    const auto failure = concat("Could not find file for !APPA ", name);
    if (!m_shell.openDocument(path, [&reports = m_reports, failure] { reports.ErrLog(failure); }))
        throw Error(failure);
}

void ApplicationControl::startProgram(std::string_view commandLine)
{
    if (!isAllowed("The application ", commandLine))
        return;
    m_appTaskId.reset();
    std::vector<std::string> arguments;
    for (const QString& word : QProcess::splitCommand(toQPath(commandLine)))
        arguments.push_back(fromQPath(word));
    m_appTaskId = failingAs([] { return "Could not find application"; },
                            [&] { return m_shell.startProgram(arguments, m_folder.path()); });
}

void ApplicationControl::typeKeys(std::string_view keys)
{
    if (!m_appTaskId || !m_shell.typeInto(*m_appTaskId, parseKeystrokes(keys)))
        throw Error("Application not open");
}

bool ApplicationControl::isAllowed(std::string_view subject, std::string_view argument) const
{
    const std::string_view lines[] = {subject, argument, " is being started by a macro.",
                                      "ALLOW THE APPLICATION TO BE STARTED?",
                                      "Click NO if unsure of the source"};
    return !m_security.mnuReqApp || m_prompts.askPermission(join(lines, lineEnd), "Application Startup");
}

} // namespace orvandel
