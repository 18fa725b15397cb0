#include "platform/Keyring.h"

#include "platform/Error.h"
#include "platform/GatewayProtocol.h"
#include "platform/Text.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace orvandel {

namespace {

bool succeeds(QKeychain::Job& job, std::string_view name)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.setKey(toQString(name));
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error() == QKeychain::NoError;
}

constexpr std::string_view noService = "No keyring service answers on this desktop.";

/// The library says only "Unknown error" where there is no session bus, or no keyring service on it.
bool hasKeyringService()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* services = bus.interface();
    if (!bus.isConnected() || services == nullptr)
        return false;
    const QStringList activatable = services->activatableServiceNames();
    for (const char* name : {"org.freedesktop.secrets", "org.kde.kwalletd5", "org.kde.kwalletd6"}) {
        if (services->isServiceRegistered(name) || activatable.contains(name))
            return true;
    }
    return false;
}

/// The library's own text, where it says more than "Unknown error", only adds to the reason.
std::string reasonOf(const QKeychain::Job& job)
{
    if (job.error() == QKeychain::OtherError && !hasKeyringService())
        return std::string(noService);
    switch (job.error()) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return std::string(noService);
    case QKeychain::AccessDeniedByUser:
        return "The keyring was not unlocked.";
    case QKeychain::AccessDenied:
        return "The keyring refused access.";
    default:
        const std::string detail = toBytes(job.errorString());
        return detail.empty() || detail == "Unknown error"
                   ? "The desktop's keyring did not answer."
                   : concat("The desktop's keyring did not answer (", detail, ").");
    }
}

void mustSucceed(QKeychain::Job& job, std::string_view name)
{
    if (!succeeds(job, name))
        throw Error(reasonOf(job));
}

} // namespace

DesktopKeyring::DesktopKeyring(std::string service)
    : m_service(std::move(service))
{
}

std::optional<std::string> DesktopKeyring::read(std::string_view name)
{
    QKeychain::ReadPasswordJob job(toQString(m_service));
    if (!succeeds(job, name)) {
        if (job.error() == QKeychain::EntryNotFound)
            return {};
        throw Error(reasonOf(job));
    }
    // Written there by some other program, since this one keeps only what the link can carry.
    auto password = toExactBytes(job.textData());
    if (!password)
        throw Error(concat("The keyring holds it with a character beyond Latin-1. ", passwordCharacterRule));
    return password;
}

void DesktopKeyring::write(std::string_view name, std::string_view password)
{
    if (password.empty()) {
        QKeychain::DeletePasswordJob job(toQString(m_service));
        return mustSucceed(job, name);
    }
    QKeychain::WritePasswordJob job(toQString(m_service));
    job.setTextData(toQString(password));
    mustSucceed(job, name);
}

} // namespace orvandel
