#pragma once

#include <functional>

class QWidget;

namespace orvandel {

/// What the files need of the folders below them.
class FileHost {
public:
    virtual ~FileHost() = default;

    virtual void newplot() = 0;
    /// Handles every line that is waiting, before it returns.
    virtual void ProcessData() = 0;
    /// No line is handled while `step` runs, unless it asks; what arrives meanwhile waits.
    virtual void holdLines(const std::function<void()>& step) = 0;
    virtual QWidget& window() = 0;
    /// The part of the main window that holds the plot and its objects.
    virtual QWidget& plotPanel() = 0;
};

} // namespace orvandel
