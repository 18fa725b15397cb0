#include "Rig.h"

#include "Confinement.h"
#include "app/Application.h"
#include "app/Startup.h"
#include "platform/FrameUpdate.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

#include <filesystem>

namespace orvandel {

namespace {

namespace fs = std::filesystem;

void dismissWhatWaits()
{
    for (QWidget* window : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
        if (window)
            window->close();
    }
}

void sendMouse(const QPointer<QWidget>& widget, QEvent::Type type, QPoint place, Qt::KeyboardModifiers keys)
{
    if (!widget)
        return;
    const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, place, widget->mapToGlobal(place), button, held, keys);
    QApplication::sendEvent(widget, &event);
}

} // namespace

Rig::Rig(const std::string& sandbox)
    : m_folder(sandbox + "/program")
{
    for (const auto& folder : {m_folder, sandbox + "/settings"}) {
        fs::remove_all(folder);
        fs::create_directory(folder);
    }
    fs::copy(sandbox + "/shipped", m_folder,
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    fs::copy(sandbox + "/media", m_folder + "/Media");

    forbidChangesOutside({m_folder, sandbox + "/settings"});
    allowTimeForOneStep();
    m_application = std::make_unique<Application>(Environment{
        .clock = m_clock,
        .prompts = m_prompts,
        .shell = m_shell,
        .keyring = m_keyring,
        .SerialComm = port,
        .programPath = m_folder + "/OrvandelV3",
        .settingsFile = sandbox + "/settings/settings.conf",
    });
    Form_Load(app(), [](std::string_view) {});
    app().state.security.ctlSecurityOK = true;
    app().mainWindow.show();
    m_dismisser.callOnTimeout(dismissWhatWaits);
    m_dismisser.start(50ms);
    for (const auto* line : {"#size 0", "#connect", "!PLOT ON"})
        play(line);
}

Rig::~Rig()
{
    allowTimeForOneStep();
    m_application.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    forbidChangesOutside({});
}

std::string Rig::write(std::string_view name, std::string_view content)
{
    const auto path = concat(m_folder, '/', name);
    writeFile(path, content);
    return path;
}

void Rig::play(std::string_view line)
{
    allowTimeForOneStep(line);
    const auto step = before(line, ' ');
    const auto number =
        std::strtoul(std::string(after(line, ' ').substr(0, 9)).c_str(), nullptr, 10) % 1'000'000'000;
    if (step == "#wait") {
        m_clock.skip(Milliseconds(number));
    } else if (step == "#paint") {
        paint();
    } else if (step == "#poke") {
        poke(number);
    } else if (step == "#menu") {
        chooseMenuItem(number);
    } else if (step == "#size") {
        app().mainWindow.showNormal();
        app().mainWindow.resize(int(640 - number % 640), int(480 - number / 640 % 480));
    } else if (step == "#connect") {
        app().link.settings.optTCP = false;
        app().link.connect();
    } else if (port.isOpen() && !app().state.inputOptions.mnuUseBinary && !app().state.rawdatain.bracecheck) {
        port.deliver(concat(line, '\r'));
    } else {
        app().reports.attempt([&] { app().state.rawdatain.append(line); });
    }
    settle();
}

void Rig::settle()
{
    constexpr int mostTurns = 40;
    int turns = 0;
    for (; turns < mostTurns && m_clock.ringNext(); ++turns) {
    }
    if (turns == mostTurns)
        app().link.mnuClearQue_Click();
    port.written.clear();
    m_prompts.boxes.clear();
}

void Rig::exercise()
{
    for (const auto* line :
         {"!PLOT ON", "1,20,300", "%0110", "#wait 1100", "4,5", "Hello", "!POBJ Update", "#paint"})
        play(line);
    allowTimeForOneStep("drawing again");
    app().reports.attempt([this] { app().plot.redraw(); });
    paint();
}

void Rig::paint()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        flushFrameUpdates(*window);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Clicks or drags on one of the widgets of the panel.
void Rig::poke(std::size_t choice)
{
    paint();
    auto widgets = app().mainWindow.centralWidget()->findChildren<QWidget*>();
    widgets.removeIf([](const QWidget* widget) { return !widget->isVisible() || !widget->isEnabled(); });
    if (widgets.empty())
        return;
    const QPointer<QWidget> widget = widgets[qsizetype(choice) % widgets.size()];
    const QPoint start(widget->width() * int(choice / 7 % 10) / 10,
                       widget->height() * int(choice / 70 % 10) / 10);
    const QPoint end = choice / 700 % 2 ? start : widget->rect().center();
    const auto keys = choice / 1400 % 3 ? Qt::NoModifier : Qt::ShiftModifier;
    sendMouse(widget, QEvent::MouseButtonPress, start, keys);
    sendMouse(widget, QEvent::MouseMove, end, keys);
    sendMouse(widget, QEvent::MouseButtonRelease, end, keys);
}

/// The user may do anything with the state that the input has left, short of giving away what is guarded.
void Rig::chooseMenuItem(std::size_t choice)
{
    const QStringList spared{"mnuReqApp", "mnu_assoc", "mnuFileExit", "mnuFilePageSetup"};
    auto items = app().mainWindow.findChildren<QAction*>();
    items.removeIf([&](const QAction* item) {
        return !item->objectName().startsWith("mnu") || spared.contains(item->objectName());
    });
    QAction* item = items[qsizetype(choice) % items.size()];
    allowTimeForOneStep(toBytes(item->objectName()));
    item->trigger();
}

} // namespace orvandel
