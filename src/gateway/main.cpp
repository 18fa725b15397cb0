#include "gateway/Gateway.h"
#include "platform/HelpPage.h"
#include "platform/Icons.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/SystemSerialPort.h"

#include <QApplication>
#include <QShortcut>

using namespace orvandel;

int main(int argc, char* argv[])
{
    constexpr auto title = "QvxServer";
    QApplication qt(argc, argv);
    QApplication::setApplicationName(title);
    QApplication::setWindowIcon(programIcon());

    SystemClock clock;
    DesktopPrompts prompts;
    SystemSerialPort port;
    SettingsStore store(SettingsStore::pathFor(title));
    Gateway gateway(port, store, clock, prompts);

    DesktopShell shell;
    new QShortcut(QKeySequence::HelpContents, &gateway.window, [&] {
        openHelpPage(shell, prompts,
                     resolvePath("Help/gateway.htm", fromQPath(QApplication::applicationDirPath())),
                     "The guide");
    });
    gateway.window.show();
    return QApplication::exec();
}
