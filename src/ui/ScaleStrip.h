#pragma once

#include "platform/Signal.h"

#include <QWidget>

namespace orvandel {

struct MainWindowNeeds;

/// `frmT`, the row above the plot: the two span lists, the user status, data box 0, how full the history
/// and the queue are, and the link's lamps.
class ScaleStrip final : public QWidget {
public:
    explicit ScaleStrip(const MainWindowNeeds& needs);

    /// The user has chosen a span or entered a value, and the focus can go back to the plot.
    Signal<> finished;
};

} // namespace orvandel
