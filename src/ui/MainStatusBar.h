#pragma once

#include <QStatusBar>

namespace orvandel {

struct MainWindowNeeds;

/// `sbStatusBar`: the last status or error, the time of the last reset, the options in force in a few
/// letters each, and the mouse position.
class MainStatusBar final : public QStatusBar {
public:
    explicit MainStatusBar(const MainWindowNeeds& needs);
};

} // namespace orvandel
