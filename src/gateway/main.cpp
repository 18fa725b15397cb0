#include "gateway/Gateway.h"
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

    new QShortcut(QKeySequence::HelpContents, &gateway.window, [] {
        DesktopShell().openDocument(
            resolvePath("Help/gateway.htm", fromQPath(QApplication::applicationDirPath())));
    });
    gateway.window.show();
    return QApplication::exec();
}
