#include "app/Application.h"
#include "app/Startup.h"
#include "platform/SystemSerialPort.h"

#include <QApplication>

using namespace orvandel;

int main(int argc, char* argv[])
{
    constexpr auto title = "OrvandelV3";
    QApplication qt(argc, argv);
    QApplication::setApplicationName(title);

    SystemClock clock;
    DesktopPrompts prompts;
    DesktopShell shell;
    DesktopKeyring keyring(title);
    SystemSerialPort port;
    Application application({
        .clock = clock,
        .prompts = prompts,
        .shell = shell,
        .keyring = keyring,
        .SerialComm = port,
        .programPath = fromQPath(QApplication::applicationFilePath()),
        .settingsFile = SettingsStore::pathFor(title),
    });
    // The command line is one file name, whether or not its blanks were quoted.
    return Main(application, fromQPath(QApplication::arguments().mid(1).join(' ')));
}
