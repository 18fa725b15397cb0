#include "platform/WriteAtOnce.h"

#include "support/PseudoTerminal.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace orvandel {

TEST(WriteAtOnce, ASocketSendsAtOnceWhatNothingWaitsAheadOfAndQueuesTheRestInOrder)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    QTcpSocket writer;
    writer.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(writer.waitForConnected() && server.waitForNewConnection(30'000));
    QTcpSocket* reader = server.nextPendingConnection();
    // So that the reader's end takes only a little until it is read.
    reader->setReadBufferSize(1);

    writeAtOnce(writer, "first,");
    EXPECT_EQ(writer.bytesToWrite(), 0);
    const auto block = numbered(16 << 20);
    writeAtOnce(writer, block);
    const auto waiting = writer.bytesToWrite();
    EXPECT_GT(waiting, 0);
    writeAtOnce(writer, ",last");
    EXPECT_EQ(writer.bytesToWrite(), waiting + 5);

    reader->setReadBufferSize(0);
    const std::string expected = "first," + block + ",last";
    std::string received;
    eventually([&] {
        received += reader->readAll().toStdString();
        return received.size() >= expected.size();
    });
    EXPECT_TRUE(received == expected);
}

} // namespace orvandel
