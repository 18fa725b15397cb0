#include "ui/MainToolBar.h"

#include "platform/Icons.h"
#include "platform/Widgets.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QEvent>

namespace orvandel {

namespace {

struct ToolButton {
    const char* key = nullptr;
    const char* toolTip = nullptr;
    const char* icon = nullptr;
    const char* menuItem = nullptr;
};

constexpr ToolButton separator;

constexpr ToolButton menuButtons[] = {
    {"Open Plot", "Open Plot", "open", "mnuOpenPlot"},
    {"Save Plot", "SavePlot", "save", "mnuFileSavePlot"},
    {"Print Plot", "Print Plot", "print", "mnuFilePrint"},
    separator,
    {"Camera", "Take Snapshot", "camera", "mnuSnapshot"},
    separator,
    {"Reset", "Reset Plot to time 0", "reset", "mnuReset"},
    separator,
    {"Connect", "Connect to microcontroller on COM port", "connect", "mnuConnect"},
    {"Plot", "Start Plot", "plot", "mnuPlotData"},
    {"Stop", "Sets plot to Stop/Reset after max data points", "stop", "mnuResetStop"},
    {"Shift", "Auto Shift left", "shift", "mnuShiftLeftMax"},
    separator,
    {"Adouble", "Double Analog Span", "analog-double", "mnuDoubleA"},
    {"Ahalve", "Halves analog span", "analog-halve", "mnuHalfA"},
    {"Aup", "Shift analog plot up", "analog-up", "mnuShiftUp"},
    {"ADown", "Shift analog plot down", "analog-down", "mnuShiftDown"},
    separator,
    {"Tdouble", "Doubles time span", "time-double", "mnuDoubleT"},
    {"Thalve", "Halves time span", "time-halve", "mnuHalveT"},
    {"Tleft", "Shift plot left", "time-left", "mnuShiftLeft"},
    {"TRight", "Shift plot right", "time-right", "mnuShiftRight"},
    separator,
    {"TimeStamp", "Time stamps messages and data", "time-stamp", "mnuTimeStamp"},
    separator,
    {"Options", "Displays Configuration window", "options", "mnuViewOptions"},
    {"Values", "Displays the values window", "values", "mnuDisplayValues"},
    {"Messages", "Displays the messages window", "messages", "mnuViewMsgs"},
    {"Logs", "Displays the logs (Debug/Immediate) window", "logs", "mnuViewLog"},
    {"Player", "Plot Player", "player", "mnuDatPlayer"},
};

QAction* addButton(QToolBar& bar, const ToolButton& description)
{
    auto* button = named<QAction>(description.key, namedIcon(description.icon), description.toolTip, &bar);
    bar.addAction(button);
    return button;
}

void standFor(QAction* button, QAction* item)
{
    const auto follow = [=] { button->setChecked(item->isChecked()); };
    button->setCheckable(item->isCheckable());
    follow();
    QObject::connect(item, &QAction::changed, button, follow);
    QObject::connect(button, &QAction::triggered, item, &QAction::trigger);
}

} // namespace

MainToolBar::MainToolBar(frmMain& window)
{
    setObjectName("tbToolBar");
    setMovable(false);
    setIconSize({24, 24});

    for (const ToolButton& button : menuButtons) {
        if (!button.key)
            addSeparator();
        else
            standFor(addButton(*this, button), window.findChild<QAction*>(button.menuItem));
    }
    connect(addButton(*this, {"POBJ", "Plot Object Editor", "objects"}), &QAction::triggered, this,
            [&window] { window.objectEditorToggled.notify(); });
    connect(addButton(*this, {"Macro", "Macro Editor", "macro"}), &QAction::triggered, this,
            [&window] { window.macroEditorToggled.notify(); });
}

bool MainToolBar::event(QEvent* event)
{
    // A menu item can close over a button and open a box, and the button never learns that the pointer left.
    if (event->type() == QEvent::WindowUnblocked) {
        for (QWidget* button : findChildren<QWidget*>())
            button->setAttribute(Qt::WA_UnderMouse, false);
        update();
    }
    return QToolBar::event(event);
}

} // namespace orvandel
