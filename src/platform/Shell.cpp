#include "platform/Shell.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/X11Typist.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

namespace orvandel {

namespace {

using namespace std::chrono_literals;

/// How long a program that has just been started may take to show a window.
constexpr auto startUpTime = 3s;
constexpr int queryMilliseconds = 2000;

/// The first value of a key is that of the entry itself; those of its actions follow.
std::string_view desktopValue(std::string_view entry, std::string_view key)
{
    for (const auto line : splitLines(entry)) {
        if (trim(before(line, '=')) == key)
            return trim(after(line, '='));
    }
    return {};
}

/// The command of the desktop's text editor, without a file; empty if it has none with a window of its own.
QStringList textEditor()
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", "text/plain"});
    query.waitForFinished(queryMilliseconds);
    const QString name = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    const auto path = fromQPath(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name));
    if (!isRegularFile(path))
        return {};

    const auto entry = readFile(path);
    if (desktopValue(entry, "Terminal") == "true")
        return {};
    QStringList words = QProcess::splitCommand(toQPath(desktopValue(entry, "Exec")));
    words.removeIf([](const QString& word) { return word.startsWith('%') || word.startsWith("@@"); });
    return words;
}

} // namespace

bool DesktopShell::openDocument(const std::string& path, std::function<void()> failed)
{
    // Qt would start the desktop's opener and not learn how it ends, and only that tells whether it found a
    // program. The opener may wait for that program to end, so it is not waited for here.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(toQPath(path)));

    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || code != 0) && failed)
                             failed();
                         process->deleteLater();
                     });
    process->start(opener, {toQPath(path)});
    if (process->waitForStarted())
        return true;
    delete process;
    return false;
}

bool DesktopShell::editText(const std::string& path, std::function<void()> failed)
{
    const QStringList editor = textEditor();
    return (!editor.isEmpty() && QProcess::startDetached(editor.first(), editor.mid(1) << toQPath(path))) ||
           openDocument(path, std::move(failed));
}

Shell::ProcessId DesktopShell::startProgram(const std::vector<std::string>& arguments,
                                            const std::string& workingFolder)
{
    QStringList words;
    for (const auto& argument : arguments)
        words += toQPath(argument);
    qint64 process = 0;
    if (words.isEmpty() ||
        !QProcess::startDetached(words.first(), words.mid(1), toQPath(workingFolder), &process))
        throw Error("The program could not be started");
    m_latest = {process, getsid(pid_t(process)), std::chrono::steady_clock::now()};
    return process;
}

bool DesktopShell::typeInto(ProcessId program, const std::vector<Keystroke>& keys)
{
    if (program != m_latest.process || m_latest.processSession <= 0 || m_latest.processSession == getsid(0))
        return false;
    // The window may be that of a child, as when the program is a launcher script.
    const auto isTarget = [this](ProcessId owner) { return getsid(pid_t(owner)) == m_latest.processSession; };
    const auto patience = m_latest.time + startUpTime - std::chrono::steady_clock::now();
    return typeThroughX11(isTarget, keys, std::chrono::ceil<std::chrono::milliseconds>(patience));
}

} // namespace orvandel
