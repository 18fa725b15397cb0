#pragma once

#include "platform/WindowPlacement.h"

#include <QWidget>

namespace orvandel {

/// A small window that floats over the main one, and is minimised on its own. Closing only hides it, and it
/// comes back where it was.
class ToolWindow : public QWidget {
public:
    void setVisible(bool visible) override;

    /// A window that was never shown leaves what is stored.
    virtual void savePlacement() const;

protected:
    ToolWindow(QWidget* parent, const QString& name, const QString& title, WindowPlacement placement);

    /// Runs before the window is first shown, when its contents are known.
    virtual void restorePlacement();
    bool isPlaced() const { return m_placed; }

private:
    void ownNoWindow();
    void belongToTheProgram();
    void keepFrameOnScreen();

    WindowPlacement m_placement;
    bool m_placed = false;
};

} // namespace orvandel
