#pragma once

#include "platform/Prompts.h"
#include "platform/Signal.h"
#include "platform/Timer.h"

#include <optional>

namespace orvandel {

/// A message box about something that may happen while nobody is there. It is shown from the event loop, so
/// whoever posts it goes on and lines keep running under it; and only one is up at a time.
class Notice {
public:
    Notice(Clock& clock, Prompts& prompts);

    /// While a box is up, the latest one with another text waits its turn.
    void post(MessageBox box);

    Signal<> dismissed;

private:
    void show();

    Prompts& m_prompts;
    Timer m_timer;
    std::optional<MessageBox> m_waiting;
    std::optional<std::string> m_shownText;
};

} // namespace orvandel
