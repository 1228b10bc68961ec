// The server's network front in this process, spoken to through real sockets: packets that
// arrive in pieces, answers that go out before a closed connection ends, and many players at
// once.
#include "engine/engine.h"
#include "net/tcp_front.h"
#include "wire/client_actions.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace quillon::server {
namespace {

bool Spin(const std::function<bool()>& done, int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

QByteArray Bytes(const Packet& packet) {
    return {reinterpret_cast<const char*>(packet.data()), static_cast<qsizetype>(kPacketSize)};
}

// One raw connection that keeps everything the server sends and notices when it hangs up.
class Peer {
public:
    explicit Peer(quint16 port) {
        QObject::connect(&m_socket, &QTcpSocket::readyRead,
                         [this] { m_received += m_socket.readAll(); });
        QObject::connect(&m_socket, &QTcpSocket::disconnected, [this] { m_hungUp = true; });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(m_socket.waitForConnected(5000));
    }
    void write(const QByteArray& bytes) {
        m_socket.write(bytes);
        m_socket.flush();
    }
    // The type of each whole packet received so far.
    std::vector<int> types() const {
        std::vector<int> types;
        for (qsizetype at = 0; at + static_cast<qsizetype>(kPacketSize) <= m_received.size();
             at += static_cast<qsizetype>(kPacketSize)) {
            types.push_back(static_cast<unsigned char>(m_received[at + packet_offset::kType]));
        }
        return types;
    }
    bool loginAccepted() const {
        return m_received.size() >= static_cast<qsizetype>(kPacketSize) &&
               m_received[packet_offset::kType] == message::LoginReply && m_received[15] == 1;
    }
    bool hungUp() const { return m_hungUp; }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
    bool m_hungUp = false;
};

class ServerFront : public ::testing::Test {
protected:
    ServerFront() : accounts("", 1), engine(Options(), accounts, {}), front(engine) {
        EXPECT_TRUE(front.listen(QHostAddress::LocalHost, 0));
    }
    static EngineOptions Options() {
        EngineOptions options;
        options.maxBots = 0; // the players sit and wait: only the front is under test
        options.newAccountsPerAddress = 1000;
        return options;
    }
    AccountStore accounts;
    Engine engine;
    TcpFront front;
};

// Pieces that end before, at and across packet boundaries.
void WriteInPieces(Peer& peer, const QByteArray& bytes, const std::vector<int>& cuts) {
    int from = 0;
    for (const int cut : cuts) {
        peer.write(bytes.mid(from, cut - from));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        from = cut;
    }
    peer.write(bytes.mid(from));
}

TEST_F(ServerFront, PacketsArriveInAnyPieces) {
    Peer peer(front.port());
    WriteInPieces(peer, Bytes(wire::Login{.account = "ann", .password = "pw"}.encode()), {1, 101});
    ASSERT_TRUE(Spin([&] { return peer.loginAccepted(); }));
    const QByteArray readyThenKeepAlive =
        Bytes(wire::ReadyOrLeave{.seat = 0, .choice = wire::ReadyOrLeave::kReady}.encode()) +
        Bytes(wire::KeepAlive{.seat = 0}.encode());
    WriteInPieces(peer, readyThenKeepAlive, {100, 272, 282});
    ASSERT_TRUE(Spin([&] {
        const auto types = peer.types();
        return std::count(types.begin(), types.end(), message::PlayerReady) > 0;
    })) << "the ready packet in pieces was not put together";
}

TEST_F(ServerFront, ARefusedLoginIsAnsweredBeforeTheConnectionEnds) {
    Peer peer(front.port());
    peer.write(Bytes(wire::Login{.account = "a b", .password = "pw"}.encode()));
    ASSERT_TRUE(Spin([&] { return peer.hungUp(); }));
    ASSERT_EQ(peer.types(), std::vector<int>{message::LoginReply});
    EXPECT_FALSE(peer.loginAccepted());
}

TEST_F(ServerFront, ManyPlayersLogInAtOnceAndADroppedOneFreesItsSeat) {
    constexpr int kPlayers = 300;
    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < kPlayers; ++i) {
        peers.push_back(std::make_unique<Peer>(front.port()));
        peers.back()->write(
            Bytes(wire::Login{.account = "p" + std::to_string(i), .password = "pw"}.encode()));
    }
    ASSERT_TRUE(Spin(
        [&] {
            return std::all_of(peers.begin(), peers.end(),
                               [](const auto& peer) { return peer->loginAccepted(); });
        },
        60000));
    // A player who hangs up is gone from the server: the name logs in again, once the server
    // has seen the connection end.
    peers[7].reset();
    bool accepted = false;
    for (int attempt = 0; attempt < 50 && !accepted; ++attempt) {
        Peer again(front.port());
        again.write(Bytes(wire::Login{.account = "p7", .password = "pw"}.encode()));
        ASSERT_TRUE(Spin([&] { return again.loginAccepted() || again.hungUp(); }));
        accepted = again.loginAccepted();
    }
    EXPECT_TRUE(accepted);
}

} // namespace
} // namespace quillon::server
