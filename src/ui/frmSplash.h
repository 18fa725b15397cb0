#pragma once

#include <QWidget>

#include <string_view>

class QLabel;

namespace orvandel {

/// On screen while the program starts: the product, its version and the step in progress.
class frmSplash final : public QWidget {
public:
    frmSplash();

    /// Paints at once, since the event loop does not run between the steps of the start-up.
    void showStatus(std::string_view text);

private:
    void paintEvent(QPaintEvent* event) override;

    QLabel* m_lblStat;
};

} // namespace orvandel
