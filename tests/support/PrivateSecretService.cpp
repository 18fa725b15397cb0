#include "support/PrivateSecretService.h"

#include "platform/Error.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/Processes.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

namespace orvandel {

namespace {

const QString secrets = "org.freedesktop.secrets";
const QString servicePath = "/org/freedesktop/secrets";
const QString serviceInterface = "org.freedesktop.Secret.Service";
const QString collectionPath = "/org/freedesktop/secrets/collection/login";
constexpr std::string_view password = "keyring-pw";
constexpr auto startTime = std::chrono::seconds(10);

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

/// The bus's program, which no destructor may stop: the keyring's library would end the process on seeing it
/// go.
QProcess& lastingProcess()
{
    static auto* process = new QProcess;
    return *process;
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

/// The desktop's prompter, as the keyring service speaks to it over the bus: the service begins, asks for
/// a prompt, and stops. This one shows each prompt for a while, and then answers as a user who cancels it.
/// The service's later answer to the program waits for that.
class WaitingPrompter final : public QDBusVirtualObject {
public:
    WaitingPrompter(const QDBusConnection& bus, std::chrono::milliseconds time)
        : m_time(time)
    {
        QDBusConnection connection = bus;
        if (!connection.registerVirtualObject(path, this) ||
            !connection.registerService("org.gnome.keyring.SystemPrompter"))
            throw Error(concat("The prompter did not start: ", toBytes(connection.lastError().message())));
    }

    int prompts() const { return m_prompts; }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        if (message.interface() != "org.gnome.keyring.internal.Prompter")
            return false;
        bus.send(message.createReply());
        const auto callback = message.arguments().value(0).value<QDBusObjectPath>().path();
        const auto answer = [bus, service = message.service(), callback](const QString& reply) {
            auto ready = QDBusMessage::createMethodCall(
                service, callback, "org.gnome.keyring.internal.Prompter.Callback", "PromptReady");
            ready << reply << QVariantMap() << QString();
            bus.send(ready);
        };
        // It is ready at once, and the user cancels each prompt once it has been up for the time.
        if (message.member() == "BeginPrompting")
            answer("");
        if (message.member() == "PerformPrompt") {
            ++m_prompts;
            QTimer::singleShot(m_time, this, [answer] { answer("no"); });
        }
        return true;
    }

private:
    static constexpr auto path = "/org/gnome/keyring/Prompter";

    std::chrono::milliseconds m_time;
    int m_prompts = 0;
};

std::string PrivateSecretService::missingProgram()
{
    return orvandel::missingProgram({"dbus-daemon", "gnome-keyring-daemon"});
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
    m_prompter.reset();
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

void PrivateSecretService::promptWaiting(std::chrono::milliseconds time)
{
    m_prompter = std::make_unique<WaitingPrompter>(QDBusConnection(m_connectionName), time);
}

int PrivateSecretService::prompts() const
{
    const std::string log = contentOf(m_folder / "service.log");
    int count = 0;
    for (auto at = log.find(promptNote); at != std::string::npos; at = log.find(promptNote, at + 1))
        ++count;
    return count + (m_prompter ? m_prompter->prompts() : 0);
}

} // namespace orvandel
