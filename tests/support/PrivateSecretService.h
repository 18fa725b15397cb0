#pragma once

#include "support/Files.h"

#include <QDBusConnection>
#include <QProcess>

#include <string>

namespace orvandel {

/// Whether this process runs the test in hand alone, as runAlone() starts it.
bool runsAlone();
/// Runs the test in hand again, alone, in a process of its own, and takes on its verdict. A process talks to
/// one session bus only: the keyring's library keeps the first that it reaches, and ends the process when
/// that bus goes away.
void runAlone();

/// A desktop keyring of its own for a test that runs alone: a session bus that nothing else uses, with the
/// desktop's keyring service on it, whose default collection is open at first. It is this process's session
/// bus, which ends with the process, so there is one a process. No program on that bus can show an unlock
/// prompt, so each prompt that the service is asked for ends at once as dismissed, just as when the user
/// cancels it; the service notes each one in its log.
class PrivateSecretService {
public:
    /// The first program that it needs and this machine lacks, or empty.
    static std::string missingProgram();

    /// Throws `Error` where the bus or the service does not start in time.
    PrivateSecretService();
    ~PrivateSecretService();
    PrivateSecretService(const PrivateSecretService&) = delete;
    PrivateSecretService& operator=(const PrivateSecretService&) = delete;

    void lock();
    /// With its password, as the user would; no prompt is shown.
    void unlock();
    /// Whether the collection holds an entry of `service` named `name`, locked or not.
    bool holds(std::string_view service, std::string_view name);
    /// How many unlock prompts the service has been asked for.
    int prompts() const;

private:
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {});
    void waitUntilOpen();

    TemporaryFolder m_folder;
    QString m_connectionName;
    QProcess& m_bus;
    QProcess m_service;
};

} // namespace orvandel
