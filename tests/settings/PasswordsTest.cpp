#include "app/Application.h"
#include "platform/GatewayProtocol.h"
#include "settings/pages/PortPage.h"
#include "support/Program.h"
#include "support/PseudoTerminal.h"
#include "support/Widgets.h"

#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>

namespace orvandel {
namespace {

using namespace testing;

/// A password box of the configuration and the "Set as default" that saves it.
struct SavedBox {
    std::string_view what;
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

const SavedBox savedBoxes[] = {{"TCP password", tcpBox, saveTcp}, {"upload password", uploadBox, saveUpload}};

class Passwords : public Program {
protected:
    std::string settingsFile()
    {
        app().store.flush();
        return elsewhere.read("settings/OrvandelV3.conf");
    }
};

TEST_F(Passwords, OneThatNoKeyringTakesIsUsedForThisRunAndWrittenNowhere)
{
    for (const auto& [what, box, save] : savedBoxes) {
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

TEST_F(Passwords, OneKeptInAKeyringThatDoesNotAnswerIsNeverReplacedByAnEmptyBox)
{
    for (const auto& [what, box, save] : savedBoxes) {
        SCOPED_TRACE(what);
        box(app()) = "kept-pw";
        save(app());
        keyring.available = false;
        restart();
        EXPECT_EQ(*box(app()), "");
        save(app());
        keyring.available = true;
        restart();
        EXPECT_EQ(*box(app()), "kept-pw");
    }
    EXPECT_THAT(prompts.takeTexts(), Not(Contains(HasSubstr("could not be saved"))));
}

TEST_F(Passwords, AnEmptyBoxSendsNoOtherPasswordInPlaceOfOneThatCouldNotBeRead)
{
    app().link.settings.txtPassword = "kept-pw";
    app().link.settings.cmdTCPDef_Click();
    keyring.available = false;
    restart();
    settle();

    // The start connects over TCP, as saved.
    Link& link = app().link;
    EXPECT_EQ(*link.lblStatus, "No password- Not Connected");
    EXPECT_FALSE(link.mnuConnect);
    ASSERT_THAT(prompts.boxes, SizeIs(1));
    EXPECT_EQ(prompts.boxes[0].text, "The TCP connection was not made.");
    EXPECT_THAT(prompts.boxes[0].detail, AllOf(HasSubstr("keyring"), HasSubstr(keyring.refusal)));
    const PortPage page(link, state().rawdatain);
    const auto& box = child<QLineEdit>(page, "txtPassword");
    EXPECT_EQ(box.placeholderText(), "Saved password not read");
    EXPECT_THAT(box.toolTip().toStdString(), HasSubstr(keyring.refusal));

    // Once the keyring answers, the next connection finds the kept password there.
    keyring.available = true;
    QTcpServer tcpServer;
    tcpServer.listen(QHostAddress::LocalHost);
    link.settings.txtIP = "127.0.0.1";
    link.settings.txtPort = std::to_string(tcpServer.serverPort());
    queue("!CONN ON");
    ASSERT_TRUE(eventually([&] { return tcpServer.hasPendingConnections(); }));
    QTcpSocket* gateway = tcpServer.nextPendingConnection();
    ASSERT_TRUE(eventually([&] { return gateway->bytesAvailable() >= 7; }));
    EXPECT_EQ(gateway->readAll().toStdString(), "kept-pw");
    EXPECT_EQ(box.placeholderText(), "Default password");
    queue("!CONN OFF");

    // Once a password of the user's own is saved in its place, an empty box means the default again.
    link.settings.txtPassword = "new-pw";
    link.settings.cmdTCPDef_Click();
    link.settings.txtPassword = "";
    EXPECT_EQ(box.placeholderText(), "Default password");
    EXPECT_EQ(link.settings.password(), defaultGatewayPassword);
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
