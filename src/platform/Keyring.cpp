#include "platform/Keyring.h"

#include "platform/Text.h"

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

} // namespace

DesktopKeyring::DesktopKeyring(std::string service)
    : m_service(std::move(service))
{
}

std::optional<std::string> DesktopKeyring::read(std::string_view name)
{
    QKeychain::ReadPasswordJob job(toQString(m_service));
    if (!succeeds(job, name))
        return {};
    return toBytes(job.textData());
}

bool DesktopKeyring::write(std::string_view name, std::string_view password)
{
    if (password.empty()) {
        QKeychain::DeletePasswordJob job(toQString(m_service));
        return succeeds(job, name);
    }
    QKeychain::WritePasswordJob job(toQString(m_service));
    job.setTextData(toQString(password));
    return succeeds(job, name);
}

} // namespace orvandel
