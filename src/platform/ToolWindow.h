#pragma once

#include "platform/WindowPlacement.h"

#include <QWidget>

namespace orvandel {

/// A small window that floats over the main one, and is minimised on its own. Closing only hides it, and it
/// comes back where it was. One shown while the main window is minimised comes up minimised too.
class ToolWindow : public QWidget {
public:
    void setVisible(bool visible) override;

    /// A window that was never shown leaves what is stored.
    virtual void savePlacement() const;

    /// Minimised while the main window was not: the user's own doing, which restoring that window leaves.
    bool isMinimisedAlone() const { return m_minimisedAlone; }

protected:
    ToolWindow(QWidget* parent, const QString& name, const QString& title, WindowPlacement placement);

    /// Runs before the window is first shown, when its contents are known.
    virtual void restorePlacement();
    bool isPlaced() const { return m_placed; }

    void changeEvent(QEvent* event) override;

private:
    bool isMainMinimised() const;
    void ownNoWindow();
    void nameTheLeaderAsOwner();
    void keepFrameOnScreen();
    void keepFrameOnScreenOnceFramed();

    WindowPlacement m_placement;
    bool m_placed = false;
    bool m_minimisedAlone = false;
};

/// Qt names the program's hidden leader as the owner of a shown dialog that has none, which a window manager
/// takes for no owner at all. Once this has run, the dialog belongs to the whole program instead: it floats
/// over each of the program's windows, and is minimised alone.
void belongToTheProgram(QWidget& dialog);

} // namespace orvandel
