#pragma once

#include "support/Alone.h"
#include "support/Files.h"

#include <QDBusConnection>
#include <QProcess>

#include <chrono>
#include <memory>
#include <string>

namespace orvandel {

class WaitingPrompter;

/// A desktop keyring of its own for a test that runs alone, with runAlone(): a session bus that nothing else
/// uses, with the desktop's keyring service on it, whose default collection is open at first. It is this
/// process's session bus, which ends with the process, so there is one a process: the keyring's library
/// keeps the first bus that it reaches, and ends the process when that bus goes away. Until promptWaiting(),
/// no program on that bus can show an unlock prompt, so each prompt that the service is asked for ends at
/// once as dismissed, just as when the user cancels it; the service notes each one in its log.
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
    /// From now on, a prompter on the bus shows each unlock prompt for `time`, and then cancels it, as a user
    /// would. Meanwhile the service waits for the answer, as it does on a desktop.
    void promptWaiting(std::chrono::milliseconds time);

private:
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {});
    void waitUntilOpen();

    TemporaryFolder m_folder;
    QString m_connectionName;
    QProcess& m_bus;
    QProcess m_service;
    std::unique_ptr<WaitingPrompter> m_prompter;
};

} // namespace orvandel
