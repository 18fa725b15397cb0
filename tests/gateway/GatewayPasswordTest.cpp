#include "gateway/Gateway.h"
#include "platform/FrameUpdate.h"
#include "settings/pages/PortPage.h"
#include "support/LinkBench.h"
#include "support/PseudoTerminal.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <optional>

namespace orvandel {
namespace {

using namespace testing;

/// Typed, as UTF-8 here; neither can go on the wire one byte a character.
constexpr std::string_view cyrillic = "пароль";
constexpr std::string_view chinese = "密码";
/// "pässwörd", as the link carries it.
const std::string latin1 = "p\xE4ssw\xF6rd";

/// The gateway, started from a settings file of its own, and the plotter's link beside it.
class GatewayPassword : public LinkBench {
protected:
    Gateway& start(std::string_view settingsFile = {}, bool readOnly = false)
    {
        gateway.reset();
        const auto path = folder.write("gateway.conf", settingsFile);
        if (readOnly)
            std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        gatewayStore.emplace(path);
        gateway.emplace(device, *gatewayStore, clock, prompts);
        QTcpServer probe;
        probe.listen(QHostAddress::Any);
        gateway->settings.txtLocalPort = std::to_string(probe.serverPort());
        probe.close();
        child<QPushButton>(gateway->window, "cmdListen").click();
        return *gateway;
    }

    quint16 gatewayPort() const { return quint16(std::stoi(*gateway->settings.txtLocalPort)); }

    /// What the gateway answers a client that opens with `attempt`.
    std::string verdictOn(std::string_view attempt)
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, gatewayPort());
        if (!eventually([&] { return *gateway->status.lblStatus == "Accepting Connection"; }))
            return "<not accepted> " + *gateway->status.lblStatus;
        client.write(attempt.data(), qint64(attempt.size()));
        eventually([&] { return client.bytesAvailable() >= qint64(gatewayRefusal.size()); });
        QTest::qWait(20);
        return client.readAll().toStdString();
    }

    /// Types `text`, a key for each character, as a keyboard of its language would.
    static void type(QLineEdit& box, std::string_view text)
    {
        for (const QChar character : QString::fromUtf8(text.data(), qsizetype(text.size()))) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(&box, &press);
        }
    }

    FakeSerialPort device;
    std::optional<SettingsStore> gatewayStore;
    std::optional<Gateway> gateway;
};

TEST_F(GatewayPassword, ADefaultPasswordThatTheLinkCannotCarryLetsNoClientIn)
{
    const struct {
        std::string_view stored;
        std::string_view attempt;
        std::string_view verdict;
    } cases[] = {
        {cyrillic, "??????", gatewayRefusal},
        {cyrillic, cyrillic, gatewayRefusal},
        {cyrillic, defaultGatewayPassword, gatewayRefusal},
        {chinese, "??", gatewayRefusal},
        {chinese, chinese, gatewayRefusal},
        {"pässwörd", latin1, gatewayWelcome},
        {"pässwörd", "p??ssw??rd", gatewayRefusal},
        {"pässwörd", "pässwörd", gatewayRefusal},
    };
    for (const auto& [stored, attempt, verdict] : cases) {
        SCOPED_TRACE(concat(stored, " / ", attempt));
        Gateway& started = start(concat("[settings]\ndefaultpassword=", stored, "\n"));
        EXPECT_EQ(verdictOn(attempt), verdict);

        const bool usable = stored == "pässwörd";
        EXPECT_EQ(child<QLabel>(started.window, "lblDefaultPassword").isHidden(), usable);
        flushFrameUpdates(started.window);
        const auto log =
            child<QListWidget>(started.window, "List1")
                .findItems("Default password has a character beyond Latin-1", Qt::MatchStartsWith);
        EXPECT_EQ(log.isEmpty(), usable);
    }
}

// A value written by hand is the password as it stands, commas and all. An empty one lets nobody in, and
// the window says so.
TEST_F(GatewayPassword, ADefaultPasswordIsReadWholeAndAnEmptyOneLetsNobodyInAndSaysSo)
{
    const struct {
        std::string_view stored;
        std::string_view attempt;
        std::string_view verdict;
    } cases[] = {
        {"Sec,ret", "Sec,ret", gatewayWelcome},
        {"Sec,ret", "Sec", gatewayRefusal},
        {"Sec,ret", defaultGatewayPassword, gatewayRefusal},
        {"a,b,c", "a,b,c", gatewayWelcome},
        {"Sec , ret", "Sec,ret", gatewayWelcome},
        {"\"Sec , ret\"", "Sec , ret", gatewayWelcome},
        {"", defaultGatewayPassword, gatewayRefusal},
        {"", " ", gatewayRefusal},
    };
    for (const auto& [stored, attempt, verdict] : cases) {
        SCOPED_TRACE(concat(stored, " / ", attempt));
        Gateway& started = start(concat("[settings]\ndefaultpassword=", stored, "\n"));
        EXPECT_EQ(verdictOn(attempt), verdict);

        const auto& notice = child<QLabel>(started.window, "lblDefaultPassword");
        EXPECT_EQ(notice.isHidden(), !stored.empty());
        if (stored.empty()) {
            EXPECT_THAT(notice.text().toStdString(), HasSubstr("is empty. No client gets in"));
        }
        flushFrameUpdates(started.window);
        const auto log = child<QListWidget>(started.window, "List1")
                             .findItems("Default password is empty: no client gets in", Qt::MatchExactly);
        EXPECT_EQ(log.isEmpty(), !stored.empty());
    }
}

// The file is kept by hand, so the password is what follows "=", whatever the case of its section and name.
TEST_F(GatewayPassword, ADefaultPasswordIsTheTextAsItIsWrittenUnderAnySpelling)
{
    const struct {
        std::string_view file;
        std::string_view attempt;
        std::string_view verdict;
    } cases[] = {
        {"[Settings]\ndefaultpassword=Opensesame7", "Opensesame7", gatewayWelcome},
        {"[Settings]\ndefaultpassword=Opensesame7", defaultGatewayPassword, gatewayRefusal},
        {"[settings]\nDefaultPassword=Opensesame7", "Opensesame7", gatewayWelcome},
        {"[settings]\nDefaultPassword=Opensesame7", defaultGatewayPassword, gatewayRefusal},
        {"[SETTINGS]\r\nDEFAULTPASSWORD = Opensesame7\r", "Opensesame7", gatewayWelcome},
        {"[settings]\ndefaultpassword=k;9Zq#77", "k;9Zq#77", gatewayWelcome},
        {"[settings]\ndefaultpassword=k;9Zq#77", "k", gatewayRefusal},
        {"[settings]\ndefaultpassword=C:\\dir", "C:\\dir", gatewayWelcome},
        {"[settings]\ndefaultpassword=C:\\dir", "C:ir", gatewayRefusal},
        {"[settings]\ndefaultpassword=\\tab", "\\tab", gatewayWelcome},
        {"[settings]\ndefaultpassword=\\tab", "\tab", gatewayRefusal},
        {"[settings]\ndefaultpassword=pa\"ss", "pa\"ss", gatewayWelcome},
        {"[settings]\ndefaultpassword=pa\"ss", "pass", gatewayRefusal},
        {"[settings]\ndefaultpassword=@ByteArray(xy)", "@ByteArray(xy)", gatewayWelcome},
        {"[settings]\ndefaultpassword=@ByteArray(xy)", "xy", gatewayRefusal},
        {"[settings]\ndefaultpassword=@Variant(x)", "@Variant(x)", gatewayWelcome},
        {"[settings]\ndefaultpassword=@Variant(x)", defaultGatewayPassword, gatewayRefusal},
    };
    for (const auto& [file, attempt, verdict] : cases) {
        SCOPED_TRACE(concat(file, " / ", attempt));
        Gateway& started = start(concat(file, "\nBaud=7\n"));
        EXPECT_EQ(verdictOn(attempt), verdict);
        EXPECT_TRUE(child<QLabel>(started.window, "lblDefaultPassword").isHidden());
        EXPECT_EQ(*started.settings.cboBaud, "19200") << "the lines after it are read too";
    }
}

TEST_F(GatewayPassword, ADefaultPasswordThatIsNotUtf8LetsNobodyInAndSaysSo)
{
    for (const std::string_view attempt :
         {std::string_view("p\xE4ss"), std::string_view("p\xC3\xA4ss"), defaultGatewayPassword}) {
        SCOPED_TRACE(attempt);
        Gateway& started = start("[settings]\ndefaultpassword=p\xE4ss\n");
        EXPECT_EQ(verdictOn(attempt), gatewayRefusal);

        const auto& notice = child<QLabel>(started.window, "lblDefaultPassword");
        EXPECT_FALSE(notice.isHidden());
        EXPECT_THAT(notice.text().toStdString(), HasSubstr("is not saved as UTF-8 text"));
        flushFrameUpdates(started.window);
        EXPECT_THAT(child<QListWidget>(started.window, "List1")
                        .findItems("Default password is not saved as UTF-8 text: no client gets in",
                                   Qt::MatchExactly),
                    SizeIs(1));
    }
}

// Both programs read one line of the same spelling as the same password.
TEST_F(GatewayPassword, ADefaultPasswordWrittenAlikeForBothProgramsLetsThePlotterIn)
{
    const std::string file = "[Settings]\r\nDefaultPassword = \" k;9Zq#77 \\x \"\r\n";
    start(file);
    run("!PORT TCP,127.0.0.1," + std::to_string(gatewayPort()));
    folder.write("settings.conf", file);
    store.flush();
    EXPECT_EQ(link.settings.password(), " k;9Zq#77 \\x ");
    link.connect();
    EXPECT_TRUE(eventually([&] { return *link.lblconnected == LampColour::Green; }));
    EXPECT_EQ(*link.lblStatus, "Passed... Connected");
}

// The gateway writes no settings, so a file that it may only read is read like any other, and nothing is said
// of it.
TEST_F(GatewayPassword, ASettingsFileThatMayOnlyBeReadIsReadWholeWithoutAWord)
{
    Gateway& started = start("[settings]\ndefaultpassword=Sec,ret\n", true);
    EXPECT_EQ(verdictOn("Sec,ret"), gatewayWelcome);
    flushFrameUpdates(started.window);
    EXPECT_THAT(child<QListWidget>(started.window, "List1").findItems("cannot be written", Qt::MatchContains),
                IsEmpty());
}

TEST_F(GatewayPassword, ACharacterBeyondLatin1IsRefusedWhereItIsTypedInEitherProgram)
{
    Gateway& started = start();
    run("!PORT TCP,127.0.0.1," + std::to_string(gatewayPort()));
    const PortPage page(link, state.rawdatain);
    struct Box {
        QLineEdit& box;
        QLabel& rule;
        const Setting<std::string>& setting;
    };
    const Box boxes[] = {
        {child<QLineEdit>(started.window, "txtpassword"), child<QLabel>(started.window, "txtpasswordRule"),
         started.settings.txtpassword},
        {child<QLineEdit>(page, "txtPassword"), child<QLabel>(page, "txtPasswordRule"),
         link.settings.txtPassword},
    };
    for (const auto& [box, rule, setting] : boxes) {
        SCOPED_TRACE(box.objectName().toStdString());
        for (const auto word : {cyrillic, chinese}) {
            box.clear();
            type(box, word);
            box.insert(QString::fromUtf8(word.data(), qsizetype(word.size())));
            EXPECT_EQ(box.text(), "");
            EXPECT_EQ(*setting, "");
            EXPECT_FALSE(rule.isHidden());
            EXPECT_EQ(rule.text().toStdString(), passwordCharacterRule);
        }
        type(box, "pässwörd");
        EXPECT_EQ(*setting, latin1);
        EXPECT_TRUE(rule.isHidden());
    }

    // Between the two programs, the typed password goes byte for byte, as it always has.
    link.connect();
    EXPECT_TRUE(eventually([&] { return *link.lblconnected == LampColour::Green; }));
    EXPECT_EQ(*link.lblStatus, "Passed... Connected");
}

} // namespace
} // namespace orvandel
