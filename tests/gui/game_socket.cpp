/*
 * Tests QtSocket against a real QTcpServer on localhost, driving Qt's event loop by hand through
 * WaitFor. The fixture records every byte and counts each connected and peerClosed event the
 * socket reports, and the tests check those counts. The cases are a host name against an address,
 * bytes written before the connection is up, the peer's close against our own, refused and unknown
 * hosts, and a close issued while a name lookup is still running.
 */
#include "qt/qt_socket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quillon {
namespace {

// WaitFor processes events in 10 ms slices until done() holds or the deadline passes, then asks
// done() once more so a condition met in the last slice still counts.
bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class GameSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handlers are set before any connect, so every event of every test is recorded.
        socket.setEvents({.dataArrived =
                              [this](std::span<const std::uint8_t> bytes) {
                                  received.append(reinterpret_cast<const char*>(bytes.data()),
                                                  bytes.size());
                              },
                          .connected = [this] { ++connected; },
                          .peerClosed = [this] { ++peerClosed; }});
    }

    QTcpServer server;
    QtSocket socket;
    std::string received;
    int connected = 0;
    int peerClosed = 0;
};

// A host name goes through the lookup thread, an address straight to the connect; both end
// in the same connection, and bytes written while connecting are not lost.
TEST_F(GameSocketTest, ConnectsByNameOrAddressAndCarriesBytesBothWays) {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // One socket object serves both passes, which is why connected must be exactly 2 at the end.
    for (const std::string host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        received.clear();
        socket.connect(host, server.serverPort());
        // Written immediately after connect, while the connection is still being made.
        const std::uint8_t early[] = {1, 2, 3};
        socket.write(early);
        ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
        QTcpSocket* peer = server.nextPendingConnection();
        ASSERT_TRUE(WaitFor([&] { return socket.isConnected(); }));
        ASSERT_TRUE(WaitFor([&] { return peer->bytesAvailable() == 3; }));
        EXPECT_EQ(peer->readAll(), QByteArray("\x01\x02\x03"));
        // A block of 100000 bytes checks that the pieces delivered through dataArrived add up to
        // the whole.
        peer->write(QByteArray(100000, 'x'));
        EXPECT_TRUE(WaitFor([&] { return received.size() == 100000; }));
        delete peer;
    }
    EXPECT_EQ(connected, 2);
}

TEST_F(GameSocketTest, ThePeersCloseIsReportedOnceAndOurOwnCloseNever) {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    socket.connect("127.0.0.1", server.serverPort());
    ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections() && socket.isConnected(); }));
    QTcpSocket* peer = server.nextPendingConnection();
    peer->write("last");
    peer->disconnectFromHost();
    ASSERT_TRUE(WaitFor([&] { return socket.isClosed(); }));
    // The peer writes and then disconnects, so the data must be delivered before the close is
    // reported.
    EXPECT_EQ(received, "last") << "what the peer sent before closing still arrives";
    EXPECT_EQ(peerClosed, 1);

    socket.connect("127.0.0.1", server.serverPort());
    ASSERT_TRUE(WaitFor([&] { return socket.isConnected(); }));
    // Our own close shows at once in isClosed, and even after pending events are processed it adds
    // no peerClosed event.
    socket.close();
    EXPECT_TRUE(socket.isClosed());
    QCoreApplication::processEvents();
    EXPECT_EQ(peerClosed, 1);
    delete peer;
}

TEST_F(GameSocketTest, ARefusedOrUnknownHostEndsClosedWithoutEvents) {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    // The server is closed after its port is read, so a connect to that port is refused.
    server.close();
    for (const std::string host : {"127.0.0.1", "no-such-host.invalid"}) {
        SCOPED_TRACE(host);
        socket.connect(host, port);
        EXPECT_FALSE(socket.isClosed()) << "a connection is under way until it fails";
        // The longer wait leaves room for the name lookup of the invalid host to fail.
        EXPECT_TRUE(WaitFor([&] { return socket.isClosed(); }, 15000));
    }
    EXPECT_EQ(connected, 0);
    EXPECT_EQ(peerClosed, 0);
}

TEST_F(GameSocketTest, ClosingDuringTheLookupDropsItsAnswer) {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    socket.connect("localhost", server.serverPort());
    socket.close();
    // Events are pumped for 300 ms so that a late lookup answer has time to arrive. Neither a
    // connection nor a connected event may follow it.
    QDeadlineTimer settle(300);
    while (!settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(socket.isClosed());
    EXPECT_FALSE(server.hasPendingConnections());
    EXPECT_EQ(connected, 0);
}

} // namespace
} // namespace quillon
