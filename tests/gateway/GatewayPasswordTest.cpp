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
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <optional>

#include <sys/fsuid.h>
#include <unistd.h>

namespace orvandel {
namespace {

using namespace testing;

/// Typed, as UTF-8 here; neither can go on the wire one byte a character.
constexpr std::string_view cyrillic = "пароль";
constexpr std::string_view chinese = "密码";
/// "pässwörd", as the link carries it.
const std::string latin1 = "p\xE4ssw\xF6rd";

/// While it lives, files are opened as a user other than their owner would open them. Root may open any file,
/// so it takes on another user's rights to the file system for the while, on this thread alone.
class AsAnotherUser {
public:
    AsAnotherUser()
    {
        if (geteuid() == 0)
            setfsuid(nobody);
    }
    ~AsAnotherUser()
    {
        if (geteuid() == 0)
            setfsuid(0);
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;

    /// Makes `path` its owner's alone, and so, for any other user, a file that cannot be opened.
    static void keepFrom(const std::string& path)
    {
        namespace fs = std::filesystem;
        // Its folder may be searched, so that the file's own mode is what refuses it.
        fs::permissions(fs::path(path).parent_path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::permissions(path,
                        geteuid() == 0 ? fs::perms::owner_read | fs::perms::owner_write : fs::perms::none);
    }

private:
    static constexpr uid_t nobody = 65534;
};

/// The gateway, started from a settings file of its own, and the plotter's link beside it.
class GatewayPassword : public LinkBench {
protected:
    Gateway& start(std::string_view settingsFile = {}, bool readOnly = false)
    {
        const auto path = folder.write("gateway.conf", settingsFile);
        if (readOnly)
            std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        return startFrom(path);
    }

    /// Starts it as another user than the file's owner where `othersFile`.
    Gateway& startFrom(const std::string& path, bool othersFile = false)
    {
        gateway.reset();
        gatewayStore.reset();
        {
            std::optional<AsAnotherUser> other;
            if (othersFile)
                other.emplace();
            gatewayStore.emplace(path);
        }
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

/// A settings file whose default password is not known, and why.
struct UnknownDefault {
    std::string_view what;
    std::string content;
    /// What the programs give as the reason.
    std::string_view reason;
    bool othersFile = false;
};

std::string inUtf16(std::string_view text)
{
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray bytes = utf16(QString::fromUtf8(text.data(), qsizetype(text.size())));
    return bytes.toStdString();
}

std::vector<UnknownDefault> unknownDefaults()
{
    const std::string file = "[settings]\ndefaultpassword=Secret1\nbaud=7\n";
    using namespace std::string_literals;
    return {
        {"a broken section line", file + "[todo\n", "could not be read (it is not laid out as settings are)"},
        {"a NUL in a comment", file + "; a \0 in it\n"s, "could not be read (it holds no text)"},
        {"5 MiB of comment", file + "; " + std::string(5 << 20, 'x') + "\n",
         "could not be read (it is larger than 4 MiB"},
        {"UTF-16", inUtf16(file), "could not be read (it holds no text)"},
        {"another user's, for him alone", file, "could not be read (Permission denied)", true},
        {"above the first section", "defaultpassword=Secret1\n[settings]\nbaud=7\n",
         "has its default password above the first section, outside [Settings]"},
        {"in another section", "[Gateway]\ndefaultpassword=Secret1\n[settings]\nbaud=7\n",
         "has its default password in [Gateway], outside [Settings]"},
    };
}

// The user's password cannot be told from the file, so an empty box must not mean the built-in one.
TEST_F(GatewayPassword, AnEmptyBoxLetsNobodyInWhereTheSettingsFileDoesNotTellItsDefaultPassword)
{
    for (const auto& [what, content, reason, othersFile] : unknownDefaults()) {
        SCOPED_TRACE(what);
        const auto path = folder.write("gateway.conf", content);
        if (othersFile)
            AsAnotherUser::keepFrom(path);
        for (const auto attempt : {defaultGatewayPassword, std::string_view("Secret1")}) {
            SCOPED_TRACE(attempt);
            Gateway& started = startFrom(path, othersFile);
            EXPECT_EQ(verdictOn(attempt), gatewayRefusal);

            const auto& notice = child<QLabel>(started.window, "lblDefaultPassword");
            EXPECT_FALSE(notice.isHidden());
            EXPECT_THAT(
                notice.text().toStdString(),
                AllOf(HasSubstr(reason), EndsWith("No client gets in until a password is typed here.")));
            flushFrameUpdates(started.window);
            const auto& log = child<QListWidget>(started.window, "List1");
            EXPECT_THAT(log.findItems(": no client gets in", Qt::MatchEndsWith), SizeIs(1));
        }

        // The plotter sends none either, and says why.
        startFrom(path, othersFile);
        std::optional<SettingsStore> plotterStore;
        {
            std::optional<AsAnotherUser> other;
            if (othersFile)
                other.emplace();
            plotterStore.emplace(path);
        }
        SavedPasswords plotterPasswords(plotterStore->section(), keyring, prompts);
        Link plotter({clock, prompts, plotterPasswords, port, *plotterStore, reports, state.rawdatain,
                      state.inputOptions, state.security});
        plotter.settings.optTCP = true;
        plotter.settings.txtIP = "127.0.0.1";
        plotter.settings.txtPort = std::to_string(gatewayPort());
        plotter.connect();
        EXPECT_EQ(*plotter.lblStatus, "No password- Not Connected");
        EXPECT_FALSE(plotter.mnuConnect);
        clock.advance(0ms);
        ASSERT_THAT(prompts.boxes, SizeIs(1));
        EXPECT_EQ(prompts.boxes[0].text, "The TCP connection was not made.");
        EXPECT_THAT(prompts.boxes[0].detail,
                    AllOf(StartsWith("The default password cannot be sent."), HasSubstr(reason)));
        prompts.boxes.clear();
        EXPECT_EQ(*gateway->status.lblStatus, "Server Listening") << "no connection was made";
        const PortPage page(plotter, state.rawdatain);
        const auto& box = child<QLineEdit>(page, "txtPassword");
        EXPECT_EQ(box.placeholderText(), "Default password not known");
        EXPECT_THAT(box.toolTip().toStdString(), HasSubstr(reason));

        // A password typed into the boxes still lets the plotter in.
        gateway->settings.txtpassword = "Typed1";
        EXPECT_TRUE(child<QLabel>(gateway->window, "lblDefaultPassword").isHidden());
        plotter.settings.txtPassword = "Typed1";
        plotter.connect();
        EXPECT_TRUE(eventually([&] { return *plotter.lblconnected == LampColour::Green; }));
        EXPECT_EQ(*plotter.lblStatus, "Passed... Connected");
        plotter.disconnect();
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
