#pragma once

#include "platform/Signal.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <string>

namespace orvandel {

/// A text of the macro that is being edited, which one box shows. The box keeps what the user types until
/// the text is read or replaced, since turning a long section into bytes at every key would slow typing.
class EditedText {
public:
    EditedText() = default;
    EditedText(const EditedText&) = delete;
    EditedText& operator=(const EditedText&) = delete;

    /// The box shows the new text, even if it is the same, with no history to undo.
    EditedText& operator=(std::string text);

    const std::string& operator*() const;
    const std::string* operator->() const { return &**this; }
    operator const std::string&() const { return **this; }

    /// For the box that shows the text, while it lives: `show` puts the text in now and whenever the
    /// program replaces it, and `typed` gives what the user has made of it since then or since it was last
    /// called, and nothing if there has been no edit.
    void showIn(const QObject* box, std::function<void(const std::string&)> show,
                std::function<std::optional<std::string>()> typed);

private:
    Signal<const std::string&> m_replaced;
    mutable std::string m_text;
    QPointer<const QObject> m_box;
    std::function<std::optional<std::string>()> m_typed;
};

} // namespace orvandel
