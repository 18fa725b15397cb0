#include "platform/Shell.h"

#include "platform/Error.h"
#include "platform/Paths.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace orvandel {

bool DesktopShell::openDocument(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(toQPath(path)));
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
    return process;
}

} // namespace orvandel
