#include "support/Files.h"
#include "support/VirtualScreen.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Neither the tests nor the programs that they start may touch the user's desktop, settings or keyring.
    const orvandel::TemporaryFolder home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().c_str());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Only a test that runs alone on a screen of its own draws, and only there.
    if (const QByteArray screen = qgetenv(orvandel::screenVariable); !screen.isEmpty()) {
        qputenv("DISPLAY", screen);
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_LOGGING_RULES", "default.warning=false");

    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
