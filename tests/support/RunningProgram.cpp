#include "support/RunningProgram.h"

#include "platform/Paths.h"
#include "support/Processes.h"

#include <gtest/gtest.h>

namespace orvandel {

RunningProgram::RunningProgram()
{
    for (const char* name : {"OrvandelV3", "Macro", "Media", "Controls"}) {
        if (std::filesystem::exists(builtProgramFolder() + '/' + name))
            folder.ship(name);
    }
}

RunningProgram::~RunningProgram()
{
    m_process.kill();
    m_process.waitForFinished();
}

void RunningProgram::start(const QStringList& arguments, const QProcessEnvironment& environment)
{
    auto own = QProcessEnvironment::systemEnvironment();
    own.insert(environment);
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        own.insert(name, toQPath(home.path()));
    m_process.setProcessEnvironment(own);
    m_process.setWorkingDirectory(toQPath(home.path()));
    // So that a sanitizer's report shows in the test's output.
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    endingWithThisProcess(m_process);
    m_process.start(toQPath(folder / "OrvandelV3"), arguments);
    ASSERT_TRUE(m_process.waitForStarted()) << m_process.errorString().toStdString();
}

} // namespace orvandel
