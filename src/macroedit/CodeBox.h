#pragma once

#include "platform/Setting.h"

#include <QPlainTextEdit>

#include <string>

namespace orvandel {

/// A box of several lines that is bound to a text whose lines are joined by CR LF. A text that the program
/// puts in, by building or opening, can be undone like the user's own changes.
class CodeBox final : public QPlainTextEdit {
public:
    explicit CodeBox(Setting<std::string>& text);

private:
    std::string bytes() const;
    void replaceText(const std::string& text);

    bool m_syncing = false;
};

} // namespace orvandel
