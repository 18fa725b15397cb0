#include "support/PrivateSecretService.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

#include <sys/prctl.h>
#include <sys/stat.h>

namespace orvandel {

namespace {

const QString secrets = "org.freedesktop.secrets";
const QString servicePath = "/org/freedesktop/secrets";
const QString serviceInterface = "org.freedesktop.Secret.Service";
const QString collectionPath = "/org/freedesktop/secrets/collection/login";
constexpr std::string_view password = "keyring-pw";
constexpr auto startTime = std::chrono::seconds(10);
constexpr auto aloneTime = std::chrono::seconds(60);
constexpr const char* aloneVariable = "ORVANDEL_TEST_ALONE";

/// The service's own word, once for each unlock prompt that nobody could be shown.
constexpr std::string_view promptNote = "couldn't create system prompt";

/// A session bus that starts no services of the desktop on demand, the prompter among them.
std::string busConfiguration(const std::string& socketFolder)
{
    return concat("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                  " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                  "<busconfig>\n"
                  "  <type>session</type>\n"
                  "  <listen>unix:dir=",
                  socketFolder,
                  "</listen>\n"
                  "  <auth>EXTERNAL</auth>\n"
                  "  <policy context=\"default\">\n"
                  "    <allow send_destination=\"*\"/>\n"
                  "    <allow receive_sender=\"*\"/>\n"
                  "    <allow own=\"*\"/>\n"
                  "  </policy>\n"
                  "</busconfig>\n");
}

std::string testInHand()
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return concat(test->test_suite_name(), '.', test->name());
}

/// The program is ended when this process ends, however that happens.
void endingWithThisProcess(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

/// The bus's program, which no destructor may stop: the keyring's library would end the process on seeing it
/// go.
QProcess& lastingProcess()
{
    static auto* process = new QProcess;
    return *process;
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

std::string contentOf(const std::string& path)
{
    QFile file(toQPath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

QList<QDBusObjectPath> pathsOf(const QVariant& argument)
{
    return qdbus_cast<QList<QDBusObjectPath>>(argument.value<QDBusArgument>());
}

} // namespace

bool runsAlone()
{
    return qgetenv(aloneVariable).toStdString() == testInHand();
}

void runAlone()
{
    const std::string test = testInHand();
    QProcess alone;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(aloneVariable, toQString(test));
    alone.setProcessEnvironment(environment);
    alone.setProcessChannelMode(QProcess::MergedChannels);
    alone.start(QCoreApplication::applicationFilePath(), {toQString(concat("--gtest_filter=", test))});
    const bool finished = alone.waitForFinished(int(std::chrono::milliseconds(aloneTime).count()));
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

std::string PrivateSecretService::missingProgram()
{
    for (const char* program : {"dbus-daemon", "gnome-keyring-daemon"}) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return program;
    }
    return {};
}

PrivateSecretService::PrivateSecretService()
    : m_connectionName("private-secret-service")
    , m_bus(lastingProcess())
{
    const std::string run = m_folder / "run";
    m_folder.write("run/.keep", "");
    ::chmod(run.c_str(), 0700);
    const std::string configuration = m_folder.write("bus.conf", busConfiguration(run));

    m_bus.setStandardErrorFile(toQPath(m_folder / "bus.log"));
    endingWithThisProcess(m_bus);
    m_bus.start("dbus-daemon",
                {"--nofork", "--print-address=1", toQPath(concat("--config-file=", configuration))});
    const QDeadlineTimer deadline(startTime);
    while (!m_bus.canReadLine() && !deadline.hasExpired() && m_bus.state() != QProcess::NotRunning)
        m_bus.waitForReadyRead(100);
    const QByteArray address = m_bus.readLine().trimmed();
    if (address.isEmpty())
        throw Error(concat("The session bus did not start: ", contentOf(m_folder / "bus.log")));
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QDBusConnection::connectToBus(QString::fromUtf8(address), m_connectionName);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* gone : {"DISPLAY", "WAYLAND_DISPLAY", "GNOME_KEYRING_CONTROL"})
        environment.remove(gone);
    environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(address));
    environment.insert("HOME", toQPath(m_folder.path()));
    environment.insert("XDG_DATA_HOME", toQPath(m_folder / "data"));
    environment.insert("XDG_CONFIG_HOME", toQPath(m_folder / "config"));
    environment.insert("XDG_RUNTIME_DIR", toQPath(run));
    m_service.setProcessEnvironment(environment);
    m_service.setStandardOutputFile(QProcess::nullDevice());
    m_service.setStandardErrorFile(toQPath(m_folder / "service.log"));
    endingWithThisProcess(m_service);
    // The password on its input opens the login collection, and makes it first.
    m_service.start("gnome-keyring-daemon", {"--foreground", "--components=secrets", "--unlock"});
    m_service.waitForStarted(int(std::chrono::milliseconds(startTime).count()));
    m_service.write(QByteArray::fromStdString(std::string(password)));
    m_service.closeWriteChannel();
    m_service.waitForBytesWritten(int(std::chrono::milliseconds(startTime).count()));
    waitUntilOpen();
}

PrivateSecretService::~PrivateSecretService()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
    stop(m_service);
}

void PrivateSecretService::waitUntilOpen()
{
    const QDBusConnection bus(m_connectionName);
    const QDeadlineTimer deadline(startTime);
    while (!deadline.hasExpired() && m_service.state() != QProcess::NotRunning) {
        if (bus.interface()->isServiceRegistered(secrets)) {
            const QDBusMessage alias = call(servicePath, serviceInterface, "ReadAlias", {"default"});
            if (alias.type() == QDBusMessage::ReplyMessage &&
                alias.arguments().value(0).value<QDBusObjectPath>().path() == collectionPath)
                return;
        }
        QThread::msleep(20);
    }
    throw Error(concat("The keyring service did not start: ", contentOf(m_folder / "service.log")));
}

QDBusMessage PrivateSecretService::call(const QString& path, const QString& interface, const QString& method,
                                        const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(secrets, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection(m_connectionName).call(message, QDBus::Block, 5000);
}

void PrivateSecretService::lock()
{
    const QDBusMessage reply =
        call(servicePath, serviceInterface, "Lock",
             {QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(collectionPath)})});
    if (reply.type() != QDBusMessage::ReplyMessage || pathsOf(reply.arguments().value(0)).size() != 1)
        throw Error(concat("The collection was not locked: ", toBytes(reply.errorMessage())));
}

void PrivateSecretService::unlock()
{
    // The service's own way to open a collection with its password, which shows no prompt.
    const QDBusMessage session =
        call(servicePath, serviceInterface, "OpenSession", {"plain", QVariant::fromValue(QDBusVariant(""))});
    if (session.type() != QDBusMessage::ReplyMessage)
        throw Error(concat("No session with the keyring: ", toBytes(session.errorMessage())));
    QDBusArgument secret;
    secret.beginStructure();
    secret << session.arguments().value(1).value<QDBusObjectPath>() << QByteArray()
           << QByteArray::fromStdString(std::string(password)) << QString("text/plain");
    secret.endStructure();
    const QDBusMessage reply = call(
        servicePath, "org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface", "UnlockWithMasterPassword",
        {QVariant::fromValue(QDBusObjectPath(collectionPath)), QVariant::fromValue(secret)});
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw Error(concat("The collection was not unlocked: ", toBytes(reply.errorMessage())));
}

bool PrivateSecretService::holds(std::string_view service, std::string_view name)
{
    using Attributes = QMap<QString, QString>;
    qDBusRegisterMetaType<Attributes>();
    const Attributes attributes{{"server", toQString(service)}, {"user", toQString(name)}};
    const QDBusMessage reply =
        call(servicePath, serviceInterface, "SearchItems", {QVariant::fromValue(attributes)});
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw Error(concat("The keyring was not searched: ", toBytes(reply.errorMessage())));
    return !pathsOf(reply.arguments().value(0)).empty() || !pathsOf(reply.arguments().value(1)).empty();
}

int PrivateSecretService::prompts() const
{
    const std::string log = contentOf(m_folder / "service.log");
    int count = 0;
    for (auto at = log.find(promptNote); at != std::string::npos; at = log.find(promptNote, at + 1))
        ++count;
    return count;
}

} // namespace orvandel
