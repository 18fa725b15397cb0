#include "app/Application.h"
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
        .programFolder = fromQPath(QApplication::applicationDirPath()),
        .settingsFile = SettingsStore::pathFor(title),
    });
    application.mainWindow.show();
    return QApplication::exec();
}
