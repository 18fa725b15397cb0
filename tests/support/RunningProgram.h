#pragma once

#include "support/Files.h"

#include <QProcess>

namespace orvandel {

/// The real OrvandelV3 as a process of its own, in a copy of the program folder and with a home of its own.
/// It is killed when this ends.
class RunningProgram {
public:
    RunningProgram();
    ~RunningProgram();

    /// Its working directory is `home`. Its environment is the test's, but where `environment` says
    /// otherwise.
    void start(const QStringList& arguments = {}, const QProcessEnvironment& environment = {});
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QProcess& process() { return m_process; }

    /// The program folder.
    TemporaryFolder folder;
    TemporaryFolder home;

private:
    QProcess m_process;
};

} // namespace orvandel
