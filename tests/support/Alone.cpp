#include "support/Alone.h"

#include "platform/Text.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>

namespace orvandel {

namespace {

constexpr const char* aloneVariable = "ORVANDEL_TEST_ALONE";

std::string testInHand()
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return concat(test->test_suite_name(), '.', test->name());
}

} // namespace

bool runsAlone()
{
    return qgetenv(aloneVariable).toStdString() == testInHand();
}

void runAlone(const QProcessEnvironment& added, std::chrono::seconds patience)
{
    const std::string test = testInHand();
    QProcess alone;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : added.keys())
        environment.insert(name, added.value(name));
    environment.insert(aloneVariable, toQString(test));
    alone.setProcessEnvironment(environment);
    alone.setProcessChannelMode(QProcess::MergedChannels);
    alone.start(QCoreApplication::applicationFilePath(), {toQString(concat("--gtest_filter=", test))});
    const bool finished = alone.waitForFinished(int(std::chrono::milliseconds(patience).count()));
    if (!finished) {
        alone.kill();
        alone.waitForFinished();
    }
    const std::string output = alone.readAll().toStdString();
    EXPECT_TRUE(finished && alone.exitStatus() == QProcess::NormalExit && alone.exitCode() == 0 &&
                output.find("[  PASSED  ] 1 test.") != std::string::npos)
        << "Alone, the test said:\n"
        << output;
}

} // namespace orvandel
