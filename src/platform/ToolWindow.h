#pragma once

#include "platform/WindowPlacement.h"

#include <QElapsedTimer>
#include <QWidget>

namespace orvandel {

/// A small window that floats over the main one, and is minimised on its own. Closing only hides it, and it
/// comes back where it was. One shown while the main window is minimised comes up minimised too.
class ToolWindow : public QWidget {
public:
    void setVisible(bool visible) override;

    /// A window that was never shown leaves what is stored.
    virtual void savePlacement() const;

    /// Goes and comes with the main window, but for one that the user minimised alone: minimised while the
    /// main window was not.
    void followMainWindow(bool minimised);

protected:
    ToolWindow(QWidget* parent, const QString& name, const QString& title, WindowPlacement placement);

    /// Runs before the window is first shown, when its contents are known.
    virtual void restorePlacement();
    bool isPlaced() const { return m_placed; }

    void changeEvent(QEvent* event) override;

private:
    bool isMainMinimised() const;
    /// Whether the window manager has minimised the main window, which the program may not have heard yet.
    bool isMainIconic() const;
    void ownNoWindow();
    void nameTheLeaderAsOwner();
    void keepFrameOnScreen();
    void keepFrameOnScreenOnceFramed();

    WindowPlacement m_placement;
    bool m_placed = false;
    bool m_minimisedAlone = false;
    /// When the window manager last brought the window back from being minimised alone, while the main window
    /// was still minimised.
    QElapsedTimer m_broughtBackAlone;
    /// When the main window last came back while this one stayed minimised alone.
    QElapsedTimer m_mainCameBack;
};

/// Qt names the program's hidden leader as the owner of a shown dialog that has none, which a window manager
/// takes for no owner at all. Once this has run, the dialog belongs to the whole program instead: it floats
/// over each of the program's windows, and is minimised alone.
void belongToTheProgram(QWidget& dialog);

} // namespace orvandel
