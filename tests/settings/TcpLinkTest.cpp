#include "platform/GatewayProtocol.h"
#include "support/LinkBench.h"
#include "support/PseudoTerminal.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace orvandel {
namespace {

using namespace testing;

/// The test plays the gateway.
class TcpLink : public LinkBench {
protected:
    TcpLink()
    {
        server.listen(QHostAddress::LocalHost);
        run("!ECHO OFF");
        run("!PORT tcp, 127.0.0.1," + std::to_string(server.serverPort()));
    }

    /// Takes the next connection, and returns what it opens with. The link makes it only a moment after its
    /// last connection has ended, which the clock is moved on for.
    std::string accept()
    {
        const bool dialled = eventually([&] {
            if (server.hasPendingConnections())
                return true;
            clock.advance(10ms);
            return false;
        });
        if (!dialled)
            return "<no connection>";
        peer = server.nextPendingConnection();
        // As the gateway does, it closes its end once the link has closed its own.
        QObject::connect(peer, &QTcpSocket::readChannelFinished, peer, &QTcpSocket::disconnectFromHost);
        return heard();
    }

    std::string heard()
    {
        eventually([&] { return peer->bytesAvailable() > 0; });
        return peer->readAll().toStdString();
    }

    /// Returns when the link has seen some of it.
    void say(const std::string& bytes)
    {
        bool seen = false;
        const QObject listener;
        link.received.connect(&listener, [&] { seen = true; });
        peer->write(QByteArray::fromStdString(bytes));
        EXPECT_TRUE(eventually([&] { return seen; }));
    }

    void connectAndPass()
    {
        link.connect();
        accept();
        say("Welcome to MIRDAX");
    }

    std::vector<std::string> boxesOnceDisconnected()
    {
        EXPECT_TRUE(eventually([&] { return !link.mnuConnect; }));
        EXPECT_EQ(*link.lblconnected, LampColour::Red);
        clock.advance(0ms);
        return prompts.takeTexts();
    }

    QTcpServer server;
    QTcpSocket* peer = nullptr;
};

TEST_F(TcpLink, SendsThePasswordAloneAndTakesTheWelcomeOutOfTheStream)
{
    run("!CONN ON");
    run("!SEND early");
    EXPECT_EQ(accept(), "QUILLBrim");
    say("1,2\rWelcome to");
    EXPECT_EQ(*link.lblconnected, LampColour::Yellow);
    EXPECT_THAT(takeLines(), IsEmpty());

    say(" MIRDAX12,3");
    EXPECT_EQ(*link.lblStatus, "Passed... Connected");
    EXPECT_EQ(*link.lblconnected, LampColour::Green);
    EXPECT_EQ(heard(), "early\r");
    say("4\r");
    EXPECT_THAT(takeLines(), ElementsAre("1,2", "12,34"));
}

TEST_F(TcpLink, RecordsAlwaysCarryAChecksumAndSentBytesACarriageReturn)
{
    state.inputOptions.mnuUseBinary = true;
    state.inputOptions.mnuUseChecksum = false;
    connectAndPass();
    say("\5\5\5\7\7");
    EXPECT_THAT(takeLines(), ElementsAre("5", "7"));
    EXPECT_THAT(reports.lstLog.lines(), ElementsAre("Checksum error--5,"));
    run("!SEND 65");
    EXPECT_EQ(heard(), "A\r");
}

// The gateway's notice has no line end, and data goes on flowing after it until the gateway hangs up.
TEST_F(TcpLink, TheTimeoutNoticeIsTakenOutOfTheStream)
{
    const std::string notice = "TCPMsg:Timeout--Connection closed!!!";
    connectAndPass();
    say("1\r" + notice + "2\r12,3" + notice.substr(0, 10));
    EXPECT_THAT(takeLines(), ElementsAre("1", "2"));
    say(notice.substr(10) + "4\rTCPMsg:5\rTC");
    EXPECT_THAT(takeLines(), ElementsAre("12,34", "TCPMsg:5"));
    say("6\r");
    EXPECT_THAT(takeLines(), ElementsAre("TC6"));

    state.inputOptions.mnuUseBinary = true;
    state.inputOptions.lenBinary = 2;
    say(concat("\1\2\3", notice, "\xEF", notice.substr(0, 1), notice.substr(1, 1)));
    EXPECT_THAT(takeLines(), ElementsAre("1,2"));
    clock.advance(100ms);
    EXPECT_THAT(takeLines(), ElementsAre("239,84"));
    EXPECT_THAT(reports.lstLog.lines(), IsEmpty());
}

TEST_F(TcpLink, ARefusalDisconnects)
{
    run("!PORT TCP,,,secret");
    link.connect();
    EXPECT_EQ(accept(), "SECRET");
    peer->write("Failed Connect");
    peer->disconnectFromHost();
    EXPECT_THAT(boxesOnceDisconnected(), ElementsAre("The TCP connection password failed."));
    EXPECT_EQ(*link.lblStatus, "Password failed- Closed Connection");
    EXPECT_THAT(reports.lstLog.lines(), ElementsAre(">14:05:00 Password failed- Closed Connection"));
    EXPECT_THAT(takeLines(), IsEmpty());
}

TEST_F(TcpLink, AHostThatCannotBeReachedDisconnects)
{
    server.close();
    for (const auto* change : {"!PORT TCP", "!PORT TCP,,1E999"}) {
        run(change);
        link.connect();
        EXPECT_THAT(boxesOnceDisconnected(), ElementsAre(StartsWith("The TCP Connection failed.\r\n")));
        EXPECT_EQ(*link.lblStatus, "TCP Connection Closed");
        EXPECT_THAT(reports.lstLog.lines(), ElementsAre(StartsWith(">14:05:00 Err-Closed: ")));
        reports.lstLog.clear();
    }
}

// The box may be answered long before anyone looks again, and lines go by unseen meanwhile.
TEST_F(TcpLink, AGatewayThatHangsUpIsSaidInTheLogAndTheStatusLineWithItsTimeUntilTheLinkIsUpAgain)
{
    connectAndPass();
    reports.showStatus("Plot printed");
    clock.advance(75s);
    peer->disconnectFromHost();
    EXPECT_THAT(boxesOnceDisconnected(), ElementsAre("TCP Connection Closed"));
    EXPECT_THAT(reports.lstLog.lines(), ElementsAre(">14:06:15 TCP Connection Closed"));
    EXPECT_EQ(*reports.status, "14:06:15 TCP Connection Closed");

    // Disconnecting on purpose is no failure.
    clock.advance(5s);
    connectAndPass();
    EXPECT_EQ(*reports.status, "14:06:20 TCP Connected");
    link.disconnect();
    EXPECT_THAT(reports.lstLog.lines(),
                ElementsAre(">14:06:15 TCP Connection Closed", "14:06:20 TCP Connected"));

    // A newer message stays where it is.
    connectAndPass();
    peer->disconnectFromHost();
    boxesOnceDisconnected();
    reports.showStatus("Plot printed");
    connectAndPass();
    EXPECT_EQ(*reports.status, "14:06:20:Plot printed");
    EXPECT_THAT(reports.lstLog.lines(), SizeIs(4));
}

TEST_F(TcpLink, APeerWithNoVerdictIsUsedAfterTheWait)
{
    link.connect();
    accept();
    say("5\r");
    run("!SEND hello");
    clock.advance(10s);
    EXPECT_EQ(heard(), "hello\r");
    EXPECT_THAT(takeLines(), ElementsAre("5"));
    EXPECT_EQ(*link.lblconnected, LampColour::Yellow);
}

// A gateway that was stopped for a while answers when it goes on, and sends its device's data at once.
TEST_F(TcpLink, AVerdictThatComesAfterTheWaitIsStillTakenOutOfTheStream)
{
    const struct {
        std::vector<std::string> pieces;
        std::vector<std::string> lines;
        LampColour lamp;
    } cases[] = {
        {{"Welcome to MIRDAX1,2\r3\r"}, {"1,2", "3"}, LampColour::Green},
        {{"Welcome to", " MIRDAX1,2\r"}, {"1,2"}, LampColour::Green},
        {{"5\rWelcome to MIRDAX6\r"}, {"5", "6"}, LampColour::Green},
        {{"Failed Connect"}, {}, LampColour::Red},
    };
    for (const auto& [pieces, lines, lamp] : cases) {
        SCOPED_TRACE(pieces.front());
        link.connect();
        accept();
        clock.advance(10s);
        EXPECT_EQ(*link.lblconnected, LampColour::Yellow);
        std::vector<std::string> taken;
        for (const auto& piece : pieces) {
            say(piece);
            std::ranges::copy(takeLines(), std::back_inserter(taken));
        }
        EXPECT_EQ(taken, lines);
        EXPECT_EQ(*link.lblconnected, lamp);
        clock.advance(0ms);
        const std::vector<std::string> boxes(lamp == LampColour::Red, "The TCP connection password failed.");
        EXPECT_EQ(prompts.takeTexts(), boxes);
        EXPECT_EQ(state.rawdatain.unfinishedLine(), "");
        link.disconnect();
    }

    // Beyond a moment, what might begin a verdict is passed on.
    link.connect();
    accept();
    clock.advance(10s);
    say("7\rWel");
    EXPECT_THAT(takeLines(), ElementsAre("7"));
    clock.advance(100ms);
    say("8\r");
    EXPECT_THAT(takeLines(), ElementsAre("Wel8"));
}

TEST_F(TcpLink, AFloodIsHeldBackAndNothingIsLostWhenThePeerCloses)
{
    constexpr std::size_t lineCount = 60'000;
    connectAndPass();
    peer->write((QByteArray(99, '7') + '\r').repeated(lineCount));
    peer->disconnectFromHost();
    ASSERT_TRUE(eventually([&] { return link.waiting() >= 4 << 20; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(link.waiting(), 4u << 20);

    std::size_t lines = 0;
    EXPECT_TRUE(eventually([&] { return (lines += takeLines().size()) == lineCount; }));
    EXPECT_THAT(boxesOnceDisconnected(), ElementsAre("TCP Connection Closed"));
}

TEST_F(TcpLink, AReconnectKeepsTheWholeLinesOfTheLastConnection)
{
    connectAndPass();
    say("1\r2\r3");
    connectAndPass();
    say("4\r");
    EXPECT_THAT(takeLines(), ElementsAre("1", "2", "4"));
}

// A gateway listens again only once it has closed the last connection; and one that ended before its password
// keeps its address out for half a second.
TEST_F(TcpLink, ConnectsAgainOnceThePeerHasClosedTheLastConnection)
{
    connectAndPass();
    QTcpSocket* last = peer;
    run("!SEND bye");
    run("!CONN ON");
    EXPECT_EQ(accept(), "QUILLBrim");
    EXPECT_EQ(last->readAll(), "bye\r");
    EXPECT_EQ(last->state(), QAbstractSocket::UnconnectedState);

    run("!CONN OFF");
    ASSERT_TRUE(eventually([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
    QTest::qWait(50);
    run("!CONN ON");
    run("!CONN ON");
    ASSERT_TRUE(eventually([&] { return server.hasPendingConnections(); }));
    QTcpSocket* unheard = server.nextPendingConnection();
    ASSERT_TRUE(eventually([&] { return unheard->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(unheard->readAll(), "");
    // One more while the link waits out the gateway's pause: it waits with it.
    QTest::qWait(50);
    run("!CONN ON");
    clock.advance(500ms);
    QTest::qWait(50);
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_EQ(accept(), "QUILLBrim");
    say("Welcome to MIRDAX");
    EXPECT_EQ(*link.lblconnected, LampColour::Green);
}

// Only the gateway that the last connection went to needs a moment to listen again.
TEST_F(TcpLink, AConnectionToAnotherAddressIsMadeAtOnce)
{
    connectAndPass();
    QTcpServer other;
    other.listen(QHostAddress::LocalHost);
    run("!PORT TCP,127.0.0.1," + std::to_string(other.serverPort()));
    run("!CONN ON");
    EXPECT_TRUE(eventually([&] { return other.hasPendingConnections(); }, 5s));

    // Nobody listens at a third: the user hears so at once, not after the retries that follow one of ours.
    QTcpServer nobody;
    nobody.listen(QHostAddress::LocalHost);
    const quint16 closed = nobody.serverPort();
    nobody.close();
    run("!PORT TCP,127.0.0.1," + std::to_string(closed));
    run("!CONN ON");
    EXPECT_THAT(boxesOnceDisconnected(), ElementsAre(StartsWith("The TCP Connection failed.\r\n")));
}

TEST_F(TcpLink, AsksBeforeAnInstructionSendsThePasswordElsewhere)
{
    link.settings.txtPassword = "mine";
    run("!PORT TCP,127.0.0.1,9002");
    EXPECT_THAT(prompts.takeTexts(), IsEmpty());
    run("!PORT TCP,stranger");
    EXPECT_EQ(*link.settings.txtIP, "127.0.0.1");
    prompts.answers = {Answer::Yes};
    run("!PORT TCP,friend");
    EXPECT_EQ(*link.settings.txtIP, "FRIEND");
    run("!PORT TCP,other,,own");
    state.security.mnuReqApp = false;
    run("!PORT TCP,another");
    EXPECT_THAT(prompts.takeTexts(), SizeIs(2));
}

TEST_F(TcpLink, ADefaultPasswordThatTheLinkCannotCarryIsNotSentNorAnotherInItsPlace)
{
    const struct {
        std::string_view stored;
        std::string_view sent;
        std::string_view reason;
    } cases[] = {
        {"pässwörd", "p\xE4ssw\xF6rd", ""},
        {"пароль", "", passwordCharacterRule},
        {"密码", "", passwordCharacterRule},
        {"p\xE4ss", "", "It is not saved as UTF-8 text, so it cannot be read as it was written."},
    };
    for (const auto& [stored, sent, reason] : cases) {
        SCOPED_TRACE(stored);
        folder.write("settings.conf", concat("[settings]\ndefaultpassword=", stored, "\n"));
        store.flush();
        link.connect();
        if (!sent.empty()) {
            EXPECT_EQ(accept(), sent);
            continue;
        }
        EXPECT_EQ(*link.lblStatus, "No password- Not Connected");
        EXPECT_FALSE(link.mnuConnect);
        clock.advance(0ms);
        ASSERT_THAT(prompts.boxes, SizeIs(1));
        EXPECT_EQ(prompts.boxes[0].text, "The TCP connection was not made.");
        EXPECT_THAT(prompts.boxes[0].detail, HasSubstr(reason));
        prompts.boxes.clear();
        EXPECT_FALSE(server.waitForNewConnection(50));
    }

    // A saved password written into the file by hand is refused where it is read, and stays there.
    folder.write("settings.conf", "[settings]\npswd=пароль\n");
    store.flush();
    SavedPasswords passwordsAtRestart(store.section(), keyring, prompts);
    const PortSettings restarted(store, passwordsAtRestart, state.rawdatain);
    EXPECT_EQ(*restarted.txtPassword, "");
    EXPECT_THAT([&] { restarted.password(); },
                Throws<Error>(Property(&Error::what, HasSubstr(passwordCharacterRule))));
    EXPECT_THAT(keyring.passwords, IsEmpty());
}

TEST_F(TcpLink, TheDefaultPasswordIsSentAsTheSettingsFileHasItUnderAnySpelling)
{
    const struct {
        std::string_view file;
        std::string_view sent;
    } cases[] = {
        {"[Settings]\ndefaultpassword=Opensesame7\n", "Opensesame7"},
        {"[settings]\nDefaultPassword=Opensesame7\n", "Opensesame7"},
        {"[SETTINGS]\r\nDEFAULTPASSWORD=Opensesame7", "Opensesame7"},
        {"[settings]\ndefaultpassword=k;9Zq#77\n", "k;9Zq#77"},
        {"[settings]\ndefaultpassword=C:\\dir\n", "C:\\dir"},
        {"[settings]\ndefaultpassword=\\tab\n", "\\tab"},
        {"[settings]\ndefaultpassword=pa\"ss\n", "pa\"ss"},
        {"[settings]\ndefaultpassword=@ByteArray(xy)\n", "@ByteArray(xy)"},
        {"[settings]\ndefaultpassword=@Variant(x)\n", "@Variant(x)"},
        {"[settings]\ndefaultpassword=  \" a , b \"  \n", " a , b "},
        {"[settings]\ndefaultpassword=  a , b  \n", "a,b"},
    };
    for (const auto& [file, sent] : cases) {
        SCOPED_TRACE(file);
        folder.write("settings.conf", file);
        store.flush();
        link.connect();
        EXPECT_EQ(accept(), sent);
        link.disconnect();
    }
}

TEST_F(TcpLink, StoresItsPasswordInTheKeyring)
{
    store.section().save("DefaultPassword", "house");
    EXPECT_EQ(link.settings.password(), "house");

    link.settings.txtPassword = "s3cret";
    link.settings.cmdTCPDef_Click();
    store.flush();
    EXPECT_THAT(folder.read("settings.conf"), Not(HasSubstr("s3cret")));
    SavedPasswords passwordsAtRestart(store.section(), keyring, prompts);
    const PortSettings restarted(store, passwordsAtRestart, state.rawdatain);
    EXPECT_TRUE(restarted.optTCP);
    EXPECT_EQ(restarted.password(), "s3cret");
    EXPECT_EQ(restarted.tcpPort(), server.serverPort());
}

} // namespace
} // namespace orvandel
