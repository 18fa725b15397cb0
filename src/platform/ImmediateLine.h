#pragma once

#include "platform/Signal.h"

#include <QLineEdit>

#include <array>
#include <string>

namespace orvandel {

/// A command line. Line breaks, typed with Shift+Enter or pasted, become "(CR)"; Up and Down recall the
/// last lines that were entered.
class ImmediateLine final : public QLineEdit {
public:
    ImmediateLine();

    /// Enter was pressed. The box is empty again.
    Signal<const std::string&> entered;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void enter();
    void markLineBreaks();

    /// Newest first.
    std::array<QString, 11> m_history;
    std::size_t m_position = 0;
};

} // namespace orvandel
