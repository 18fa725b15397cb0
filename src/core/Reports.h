#pragma once

#include "core/LineList.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Setting.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvandel {

/// Where failures and notices go: the file "log.txt", the log list and the status line.
class Reports {
public:
    /// Starts the error log anew. If that cannot be written, its entries go to the log list.
    Reports(const Clock& clock, std::string errorLogPath);

    /// Adds a failure to the error log. The user sees nothing.
    void ErrTrap(std::string_view place, std::string_view description);
    /// Shows a failure in the log list and the status line.
    void ErrLog(std::string_view PendingErr);
    /// Shows the time, ":" and `message` in the status line.
    void showStatus(std::string_view message);
    /// Adds `message` to the log list as it is, and shows it in the status line.
    void listAndShow(std::string_view message);
    /// Adds `message` to the log list with the time, as a failure is listed but unmarked, and shows it in the
    /// status line in place of `shown` if that is still there.
    void listInPlaceOf(const std::string& shown, std::string_view message);
    /// Lists a failure that goes on, such as a log that cannot be written, and keeps it in the status line,
    /// before any newer message, until endLasting(). Returns the entry to end it by.
    std::string showLasting(std::string_view failure);
    /// Takes a lasting failure off the status line. Unless `message` is empty, it is listed and shown in
    /// its place, with the time.
    void endLasting(const std::string& entry, std::string_view message);

    /// Runs a step after whose failure work goes on, unseen. Says whether it succeeded.
    template <class Step>
    bool trap(std::string_view place, Step&& step)
    {
        return succeeds(step, [&](const Error& error) { ErrTrap(place, error.what()); });
    }

    /// The same for a step whose failure the user must see.
    template <class Step>
    bool attempt(Step&& step)
    {
        return succeeds(step, [&](const Error& error) { ErrLog(error.what()); });
    }

    LineList lstLog;
    /// What the status line shows after the lasting failure, if one is shown.
    Setting<std::string> status;
    /// The newest failure that goes on, as the status line shows it; empty if there is none.
    Setting<std::string> lasting;
    /// Notified by every ErrLog().
    Signal<> errorRaised;

private:
    /// The time of day, and the message: an entry of the log.
    std::string timed(std::string_view message) const;
    /// Adds a failure to the log list, marked and with the time, and returns it as the status line shows it.
    std::string listFailure(std::string_view failure);
    static bool succeeds(auto& step, auto failed)
    {
        try {
            step();
            return true;
        } catch (const Error& error) {
            failed(error);
            return false;
        }
    }

    std::string timeOfDay(std::string_view mask) const { return formatDate(m_clock.now(), mask); }

    const Clock& m_clock;
    std::string m_errorLogPath;
    /// Oldest first.
    std::vector<std::string> m_lasting;
};

} // namespace orvandel
