#include "support/VirtualScreen.h"

#include "platform/Error.h"
#include "platform/Text.h"
#include "support/Processes.h"

#include <QDeadlineTimer>
#include <QThread>

#include <memory>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace orvandel {

namespace {

constexpr auto startTime = std::chrono::seconds(10);

void start(QProcess& process, const QString& program, const QStringList& arguments)
{
    endingWithThisProcess(process);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(int(std::chrono::milliseconds(startTime).count())))
        throw Error(concat(toBytes(program), " did not start: ", toBytes(process.errorString())));
}

/// Whether a window manager has said on the root window that it runs.
bool isManaged(Display* display)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                       &count, &after, &value);
    if (value)
        XFree(value);
    return count > 0;
}

} // namespace

std::string VirtualScreen::missingProgram()
{
    return orvandel::missingProgram({"Xvfb", "openbox"});
}

VirtualScreen::VirtualScreen()
{
    // The server writes the number of a display that was free on its output.
    start(m_server, "Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    const QDeadlineTimer deadline(startTime);
    while (!m_server.canReadLine() && !deadline.hasExpired() && m_server.state() == QProcess::Running)
        m_server.waitForReadyRead(100);
    m_display = ':' + QString::fromLatin1(m_server.readLine().trimmed());
    const std::unique_ptr<Display, int (*)(Display*)> display(
        m_display.size() > 1 ? XOpenDisplay(m_display.toLatin1().constData()) : nullptr, XCloseDisplay);
    if (!display)
        throw Error("The virtual display did not start.");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    m_manager.setProcessEnvironment(environment);
    start(m_manager, "openbox", {});
    while (!isManaged(display.get()) && !deadline.hasExpired())
        QThread::msleep(20);
    if (!isManaged(display.get()))
        throw Error("The window manager did not start.");
}

VirtualScreen::~VirtualScreen()
{
    stop(m_manager);
    stop(m_server);
}

QProcessEnvironment VirtualScreen::environment() const
{
    QProcessEnvironment environment;
    environment.insert(screenVariable, m_display);
    return environment;
}

} // namespace orvandel
