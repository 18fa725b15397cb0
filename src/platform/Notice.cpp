#include "platform/Notice.h"

#include <utility>

namespace orvandel {

Notice::Notice(Clock& clock, Prompts& prompts)
    : m_prompts(prompts)
    , m_timer(clock, [this] { show(); })
{
}

void Notice::post(MessageBox box)
{
    if (box.text == m_shownText)
        return;
    m_waiting = std::move(box);
    if (!m_shownText)
        m_timer.startOnce(0ms);
}

void Notice::show()
{
    while (const auto box = std::exchange(m_waiting, {})) {
        m_shownText = box->text;
        m_prompts.show(*box);
        m_shownText.reset();
        dismissed.notify();
    }
}

} // namespace orvandel
