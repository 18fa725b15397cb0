#include "macroedit/EditedText.h"

namespace orvandel {

EditedText& EditedText::operator=(std::string text)
{
    m_text = std::move(text);
    m_replaced.notify(m_text);
    return *this;
}

const std::string& EditedText::operator*() const
{
    if (m_box && m_typed) {
        if (auto typed = m_typed())
            m_text = std::move(*typed);
    }
    return m_text;
}

void EditedText::showIn(const QObject* box, std::function<void(const std::string&)> show,
                        std::function<std::optional<std::string>()> typed)
{
    m_box = box;
    m_typed = std::move(typed);
    show(m_text);
    m_replaced.connect(box, std::move(show));
}

} // namespace orvandel
