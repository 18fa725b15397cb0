#include "app/Application.h"
#include "app/Startup.h"
#include "platform/GatewayProtocol.h"
#include "settings/pages/PortPage.h"
#include "support/Program.h"
#include "support/PseudoTerminal.h"
#include "support/Widgets.h"

#include <QAction>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>

namespace orvandel {
namespace {

using namespace testing;

/// A password box of the configuration and the "Set as default" that saves it.
struct SavedBox {
    std::string_view what;
    std::string_view key;
    Setting<std::string>& (*box)(Application&);
    void (*save)(Application&);
};

Setting<std::string>& tcpBox(Application& app)
{
    return app.link.settings.txtPassword;
}

void saveTcp(Application& app)
{
    app.link.settings.cmdTCPDef_Click();
}

Setting<std::string>& uploadBox(Application& app)
{
    return app.upload.txtFTPPassword;
}

void saveUpload(Application& app)
{
    app.upload.cmdFTPSet_Click();
}

const SavedBox savedBoxes[] = {{"TCP password", "PSWD", tcpBox, saveTcp},
                               {"upload password", "FTPPASS", uploadBox, saveUpload}};

/// A keyring that keeps a kept password back, and the reason that the program then gives.
struct Withheld {
    std::string_view what;
    bool answers;
    bool locked;
    std::string_view reason;
};

const Withheld withheld[] = {
    {"not answering", false, false, "No keyring service is running."},
    {"locked, or its unlock cancelled", true, true, "it may be locked, or its unlock was cancelled"},
};

class Passwords : public Program {
protected:
    std::string settingsFile()
    {
        app().store.flush();
        return elsewhere.read("settings/OrvandelV3.conf");
    }

    void withhold(const Withheld& how)
    {
        keyring.available = how.answers;
        keyring.locked = how.locked;
    }

    void release()
    {
        keyring.available = true;
        keyring.locked = false;
    }
};

TEST_F(Passwords, OneThatNoKeyringTakesIsUsedForThisRunAndWrittenNowhere)
{
    for (const auto& [what, key, box, save] : savedBoxes) {
        SCOPED_TRACE(what);
        const int uses = keyring.uses;
        save(app());
        EXPECT_EQ(keyring.uses, uses) << "an empty box, where none was saved, needs no keyring";

        keyring.available = true;
        box(app()) = "first-pw";
        save(app());
        keyring.available = false;
        box(app()) = "s3cret";
        save(app());

        EXPECT_THAT(prompts.takeTexts(),
                    ElementsAre(AllOf(HasSubstr(concat("The ", what, " could not be saved")),
                                      HasSubstr(keyring.refusal))));
        EXPECT_THAT(settingsFile(), AllOf(Not(HasSubstr("s3cret")), Not(HasSubstr("first-pw"))));
        EXPECT_EQ(*box(app()), "s3cret");

        restart();
        EXPECT_EQ(*box(app()), "");
        keyring.available = true;
        restart();
        EXPECT_EQ(*box(app()), "first-pw");

        // The default password is no secret, so an empty box is saved with or without a keyring.
        keyring.available = false;
        box(app()) = "";
        save(app());
        keyring.available = true;
        restart();
        EXPECT_EQ(*box(app()), "");
        EXPECT_THAT(prompts.takeTexts(), Not(Contains(HasSubstr("could not be saved"))));
    }
    EXPECT_EQ(app().link.settings.password(), defaultGatewayPassword);
}

TEST_F(Passwords, OneThatTheKeyringKeepsBackIsNeverReplacedByAnEmptyBox)
{
    for (const auto& how : withheld) {
        for (const auto& [what, key, box, save] : savedBoxes) {
            SCOPED_TRACE(concat(what, ", keyring ", how.what));
            box(app()) = "kept-pw";
            save(app());
            withhold(how);
            restart();
            EXPECT_EQ(*box(app()), "");
            EXPECT_THAT(app().passwords.unread(key), HasSubstr(how.reason));
            save(app());
            EXPECT_TRUE(app().store.section().getBool(concat(key, "_InKeyring"), false));
            EXPECT_THAT(keyring.passwords, Contains(Pair(key, "kept-pw")));
            release();
            restart();
            EXPECT_EQ(*box(app()), "kept-pw");
        }
    }
    EXPECT_THAT(prompts.takeTexts(), Not(Contains(HasSubstr("could not be saved"))));
}

TEST_F(Passwords, ALockedKeyringIsAskedOnceAStartWhateverConnectsAndAgainAtEachConnectAfterIt)
{
    for (const auto& [what, key, box, save] : savedBoxes) {
        box(app()) = concat(key, "-pw");
        save(app());
    }
    send("!PLOT ON\r1,2");
    const std::string plot = folder / "Data/boot.plt";
    app().files.plotFiles.SavePlot(plot);
    folder.write("Data/boot.plt",
                 replaceAll(folder.read("Data/boot.plt"), "STARTDATA:", "!CONN ON\r\nSTARTDATA:"));
    folder.write("Macro/boot.vqm", "INIT:\r!CONN ON\rENDMAC");
    folder.write("Macro/startup.vqm", "INIT:\r!SEND started\r!CONN ON\rENDMAC");
    const struct {
        std::string_view what;
        std::string commandLine;
        bool startupMacro;
        bool autoConnect;
    } starts[] = {
        {"plain", "", false, false},
        {"a macro on the command line", "boot.vqm", false, false},
        {"the start-up macro", "", true, false},
        {"the automatic connection", "", false, true},
        {"a plot file on the command line", plot, false, false},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.what);
        app().store.section().saveBool("Startup", start.startupMacro);
        app().store.section().saveBool("AutoConnect", start.autoConnect);
        keyring.locked = true;
        const int before = keyring.uses;
        restart();
        prompts.boxes.clear();
        form_run(app(), start.commandLine);
        settle();
        // The start asked the keyring once, for the TCP password; the upload password and every connection
        // of the start took that answer.
        EXPECT_EQ(keyring.uses, before + 1);
        EXPECT_THAT(app().passwords.unread("FTPPASS"), HasSubstr("may be locked"));
        const bool connects = !start.commandLine.empty() || start.startupMacro || start.autoConnect;
        const std::vector<std::string> failures(connects, "The TCP connection was not made.");
        EXPECT_EQ(prompts.takeTexts(), failures) << "the start's own connection was tried";

        queue("!CONN ON");
        EXPECT_EQ(keyring.uses, before + 2);
    }
    keyring.locked = false;
    queue("!CONN ON");
    EXPECT_EQ(*app().link.settings.txtPassword, "PSWD-pw");
    EXPECT_EQ(*app().link.settings.unreadPassword, "");
}

// A start whose macro keeps the pump busy for good, such as with a routine that calls itself, never ends; so
// the user's own connect may not wait for its end.
TEST_F(Passwords, TheUsersConnectAsksALockedKeyringAgainBeforeTheStartIsOverWhichStillAsksOnce)
{
    tcpBox(app()) = "PSWD-pw";
    saveTcp(app());
    folder.write("Macro/startup.vqm", "INIT:\r!CONN ON\r!CONN ON\rENDMAC\r");
    app().store.section().saveBool("Startup", true);
    keyring.locked = true;
    const int before = keyring.uses;
    restart();
    // The start's lines are queued, and have not run.
    form_run(app(), "");
    EXPECT_EQ(keyring.uses, before + 1);

    QAction& connect = child<QAction>(app().mainWindow, "mnuConnect");
    if (connect.isChecked())
        connect.trigger();
    connect.trigger();
    EXPECT_EQ(keyring.uses, before + 2);
    settle();
    EXPECT_EQ(keyring.uses, before + 2) << "the start's own connections took that answer";

    keyring.locked = false;
    if (connect.isChecked())
        connect.trigger();
    connect.trigger();
    EXPECT_EQ(*app().link.settings.txtPassword, "PSWD-pw");
    EXPECT_EQ(*app().link.settings.unreadPassword, "");
}

TEST_F(Passwords, AnEmptyBoxSendsNoOtherPasswordInPlaceOfOneThatCouldNotBeRead)
{
    app().link.settings.txtPassword = "kept-pw";
    app().link.settings.cmdTCPDef_Click();
    QTcpServer tcpServer;
    tcpServer.listen(QHostAddress::LocalHost);
    for (const auto& how : withheld) {
        SCOPED_TRACE(how.what);
        withhold(how);
        prompts.boxes.clear();
        restart();
        settle();

        // The start connects over TCP, as saved.
        Link& link = app().link;
        EXPECT_EQ(*link.lblStatus, "No password- Not Connected");
        EXPECT_FALSE(link.mnuConnect);
        ASSERT_THAT(prompts.boxes, SizeIs(1));
        EXPECT_EQ(prompts.boxes[0].text, "The TCP connection was not made.");
        EXPECT_THAT(prompts.boxes[0].detail, AllOf(HasSubstr("keyring"), HasSubstr(how.reason)));
        const PortPage page(link, state().rawdatain);
        const auto& box = child<QLineEdit>(page, "txtPassword");
        EXPECT_EQ(box.placeholderText(), "Saved password not read");
        EXPECT_THAT(box.toolTip().toStdString(), HasSubstr(how.reason));
        form_run(app(), "");
        settle();

        // Once the keyring answers, the next connection finds the kept password there.
        release();
        link.settings.txtIP = "127.0.0.1";
        link.settings.txtPort = std::to_string(tcpServer.serverPort());
        queue("!CONN ON");
        ASSERT_TRUE(eventually([&] { return tcpServer.hasPendingConnections(); }));
        QTcpSocket* gateway = tcpServer.nextPendingConnection();
        ASSERT_TRUE(eventually([&] { return gateway->bytesAvailable() >= 7; }));
        EXPECT_EQ(gateway->readAll().toStdString(), "kept-pw");
        EXPECT_EQ(box.placeholderText(), "Default password");
        queue("!CONN OFF");
    }

    // Once a password of the user's own is saved in its place, an empty box means the default again.
    Link& link = app().link;
    link.settings.txtPassword = "new-pw";
    link.settings.cmdTCPDef_Click();
    link.settings.txtPassword = "";
    EXPECT_EQ(link.settings.password(), defaultGatewayPassword);
    const PortPage page(link, state().rawdatain);
    EXPECT_EQ(child<QLineEdit>(page, "txtPassword").placeholderText(), "Default password");
}

TEST_F(Passwords, OneInTheSettingsFileIsReadAndMovedIntoTheKeyringOnceItAnswers)
{
    keyring.available = false;
    app().store.section().save("PSWD", "legacy-tcp");
    app().store.section().save("FTPPASS", "legacy-upload");
    restart();
    EXPECT_EQ(*app().link.settings.txtPassword, "legacy-tcp");
    EXPECT_EQ(*app().upload.txtFTPPassword, "legacy-upload");
    EXPECT_THAT(settingsFile(), AllOf(HasSubstr("legacy-tcp"), HasSubstr("legacy-upload")));

    keyring.available = true;
    restart();
    EXPECT_EQ(app().link.settings.password(), "legacy-tcp");
    EXPECT_THAT(keyring.passwords,
                UnorderedElementsAre(Pair("PSWD", "legacy-tcp"), Pair("FTPPASS", "legacy-upload")));
    EXPECT_THAT(settingsFile(), AllOf(Not(HasSubstr("legacy-tcp")), Not(HasSubstr("legacy-upload"))));

    restart();
    EXPECT_EQ(*app().link.settings.txtPassword, "legacy-tcp");
    EXPECT_EQ(*app().upload.txtFTPPassword, "legacy-upload");
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
}

} // namespace
} // namespace orvandel
