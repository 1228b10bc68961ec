// Four protocol clients play a whole hand against the real server front over loopback sockets;
// one of them drops mid-hand and comes back with its token.
#include "engine/engine.h"
#include "net/tcp_front.h"
#include "rules/trick_winner.h"
#include "wire/client_actions.h"
#include "wire/deal_messages.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quillon::server {
namespace {

// The number of seats. It is also how many HandResult packets, and how many UserInfo packets after
// the hand, a client needs before done() holds.
constexpr int kClients = 4;

// What one client has learned of the current hand from broadcasts; each Deal resets it. highest
// stays 0 until a bid is seen, which is how onBid decides whether to open or pass.
struct Table {
    int highest = 0;
    int passesBeforeBid = 0;
    std::uint8_t bankerFlag = 0;
    std::uint16_t trump = 0;
    int defenderPoints = 0;
    std::uint8_t lastTrickWinner = 0;
};

class Client {
public:
    // holdOthers and dropPending are shared by all four clients and owned by the test body, so
    // they must outlive every Client.
    Client(std::string name, quint16 port, bool& holdOthers, bool& dropPending)
        : m_name(std::move(name)), m_port(port), m_holdOthers(holdOthers),
          m_dropPending(dropPending) {}

    // Each call makes a new socket, so it serves both the first login and the reconnect. The first
    // packet is written right after connectToHost, relying on QTcpSocket to buffer it while the
    // connection is made.
    void open(const Packet& first) {
        m_socket = std::make_unique<QTcpSocket>();
        QObject::connect(m_socket.get(), &QTcpSocket::readyRead, [this] { read(); });
        m_socket->connectToHost(QHostAddress::LocalHost, m_port);
        write(first);
    }

    void login() { open(wire::Login{.account = m_name, .password = "secret"}.encode()); }

    // This runs inside a readyRead of the old socket, so that socket is aborted and deleted later
    // rather than at once. Setting holdOthers makes every other client queue its actions, while
    // m_reconnecting still lets this client send its own. The token is the one read from the last
    // Deal.
    void dropAndReconnect() {
        m_socket->abort();
        m_socket.release()->deleteLater();
        m_holdOthers = true;
        m_reconnecting = true;
        open(wire::Reconnect{.login = {.account = m_name, .password = {}}, .token = m_token}
                 .encode());
    }

    // Actions held while another client is away, so that its seat is not played by a bot.
    void releaseHeld() {
        // std::exchange empties m_held before the writes, so the queue starts over empty.
        for (const Packet& packet : std::exchange(m_held, {})) {
            write(packet);
        }
    }

    // Done means four settlements plus at least four UserInfo packets after the first settlement,
    // so the coins after the hand are known for every seat.
    bool done() const { return m_settlements.size() == kClients && m_infosAfterHand >= kClients; }
    bool reconnected() const { return m_reconnected; }
    const std::vector<Packet>& settlements() const { return m_settlements; }
    const Table& table() const { return m_table; }
    const std::map<std::uint8_t, double>& coinsAtStart() const { return m_coinsAtStart; }
    const std::map<std::uint8_t, double>& coinsAfter() const { return m_coinsAfter; }
    std::function<void()> onReconnected;

private:
    void write(const Packet& packet) {
        m_socket->write(reinterpret_cast<const char*>(packet.data()), kPacketSize);
    }

    // Every game action passes through here, and it is held only while another client is away.
    void act(const Packet& packet) {
        if (m_holdOthers && !m_reconnecting) {
            m_held.push_back(packet);
        } else {
            write(packet);
        }
    }

    // TCP delivers arbitrary pieces. Whole packets of kPacketSize are cut from the front and
    // handled in order, and a partial tail waits in m_buffer for the next readyRead.
    void read() {
        m_buffer.append(m_socket->readAll());
        while (m_buffer.size() >= static_cast<qsizetype>(kPacketSize)) {
            Packet packet{};
            std::memcpy(packet.data(), m_buffer.constData(), kPacketSize);
            m_buffer.remove(0, kPacketSize);
            handle(packet);
        }
    }

    void handle(const Packet& packet) {
        const PacketReader in(packet);
        switch (in.type()) {
        case message::LoginReply: {
            // The test counts byte 15 equal to 1 as an accepted login; the client then declares
            // itself ready.
            EXPECT_EQ(in.u8(15), 1);
            act(wire::ReadyOrLeave{.seat = 0, .choice = wire::ReadyOrLeave::kReady}.encode());
            break;
        }
        case message::UserInfo:
            // The first UserInfo fixes this client's own seat flag, and every later one must carry
            // the same flag.
            if (m_flag == 0) {
                m_flag = in.seatFlag();
            }
            EXPECT_EQ(in.seatFlag(), m_flag);
            (m_settlements.empty() ? m_coinsAtStart : m_coinsAfter)[in.u8(226)] = in.u64le(96);
            m_infosAfterHand += m_settlements.empty() ? 0 : 1;
            break;
        case message::Deal:
            // The deal must hold 12 cards, read as 32-bit codes starting at byte 16. The token at
            // byte 268 is kept for a later reconnect.
            ASSERT_EQ(in.u8(8), 12);
            m_hand.clear();
            for (std::size_t i = 0; i < 12; ++i) {
                m_hand.push_back(in.i32le(16 + 4 * i));
            }
            m_token = in.i32le(268);
            m_table = Table{};
            break;
        case message::BidStep:
            onBid(in);
            break;
        case message::BankerAndTrump:
            onBanker(in);
            break;
        case message::PlayNotice:
            onPlay(in);
            break;
        case message::HandResult:
            m_settlements.push_back(packet);
            break;
        case message::ReconnectReply:
            EXPECT_EQ(in.u8(15), 1);
            m_reconnecting = false;
            m_reconnected = true;
            m_holdOthers = false;
            onReconnected();
            break;
        default:
            break;
        }
    }

    // The first to speak opens at the lowest bid it may; everybody else passes.
    void onBid(const PacketReader& in) {
        // Packets with byte 12 equal to 2 only inform. One with byte 11 equal to 2 sets the
        // highest bid from byte 15; any other counts as a pass while no bid has been made yet.
        if (in.u8(12) == 2) {
            if (in.u8(11) == 2) {
                m_table.highest = in.u8(15);
            } else if (m_table.highest == 0) {
                ++m_table.passesBeforeBid;
            }
            return;
        }
        // Prompts meant for other seats need no answer.
        if (in.seatFlag() != m_flag) {
            return;
        }
        wire::BidStep answer{.seat = m_flag,
                             .answer = wire::BidStep::kPassed,
                             .step = wire::BidStep::kAnswered,
                             .bid = 0};
        // Only the first to answer while no bid is on the table bids. With two passes before it,
        // the bid is 55 + 5 * 2 = 65.
        if (m_table.highest == 0) {
            answer.answer = wire::BidStep::kBidMade;
            answer.bid = static_cast<std::uint8_t>(55 + 5 * m_table.passesBeforeBid);
        }
        act(answer.encode());
    }

    void onBanker(const PacketReader& in) {
        // Byte 15 equal to 2 announces trump in byte 11; any other value names the banker.
        if (in.u8(15) == 2) {
            m_table.trump = in.u8(11);
            return;
        }
        m_table.bankerFlag = in.seatFlag();
        if (m_table.bankerFlag != m_flag) {
            return;
        }
        // The banker takes six more cards, reaching 18, and buries the first six it holds, which
        // are dealt cards rather than the new ones, leaving 12. Trump is always spades.
        for (std::size_t i = 0; i < 6; ++i) {
            m_hand.push_back(in.i32le(16 + 4 * i));
        }
        wire::BuryAction bury{.seat = m_flag, .trump = kSpades, .cardIds = {}};
        for (std::size_t i = 0; i < 6; ++i) {
            bury.cardIds.push_back(CardIdOf(m_hand[i]));
        }
        m_hand.erase(m_hand.begin(), m_hand.begin() + 6);
        act(bury.encode());
    }

    void onPlay(const PacketReader& in) {
        const std::uint8_t state = in.u8(15);
        // Byte 17 equal to 1 means a card was played. Removing it from the hand changes nothing
        // except for the player who held it.
        if (in.u8(17) == 1) {
            const CardCode card = in.i32le(20);
            if (m_trick.empty()) {
                m_leaderFlag = in.seatFlag();
            }
            m_trick.push_back(card);
            std::erase_if(m_hand, [card](CardCode held) { return held == card; });
            // The first client to lead drops: three plays must follow before its turn returns.
            if (in.seatFlag() == m_flag && m_trick.size() == 1 && m_dropPending) {
                m_dropPending = false;
                dropAndReconnect();
                return;
            }
        }
        // States 1 and 10 close a trick. State 10 also carries the last trick's winner and asks
        // nobody to play.
        if (state == 1 || state == 10) {
            m_trick.clear();
            m_table.defenderPoints = in.u8(153);
        }
        if (state == 10) {
            m_table.lastTrickWinner = in.u8(11);
        }
        // Byte 11 names the seat that is to move.
        if (in.u8(11) == m_flag && state != 10) {
            playOne();
        }
    }

    void playOne() {
        HandRules rules;
        rules.TrumpSuit = m_table.trump;
        rules.HundredBid = m_table.highest == 100;
        // HundredBidder is 0 when this client is the banker, 1 when it defends, and -1 when the
        // bid is not 100.
        rules.HundredBidder = rules.HundredBid ? (m_table.bankerFlag == m_flag ? 0 : 1) : -1;
        // With an empty trick, 0 is passed as the led card and true as the leading flag.
        const CardCode led = m_trick.empty() ? 0 : m_trick.front();
        rules.HundredFiveLed =
            rules.HundredBid && m_leaderFlag == m_table.bankerFlag && IsFiveOfDiamonds(led);
        for (const CardCode card : m_hand) {
            // Each candidate is checked against its own copy of the rules, so nothing
            // IsLegalFollow does to them carries over to the next card. The first legal card in
            // hand order is played.
            HandRules copy = rules;
            if (IsLegalFollow(m_hand, card, led, copy, m_trick.empty())) {
                act(wire::PlayAction{.seat = m_flag, .cardIds = {CardIdOf(card)}}.encode());
                return;
            }
        }
        ADD_FAILURE() << m_name << " holds no legal card";
    }

    std::string m_name;
    quint16 m_port;
    bool& m_holdOthers;
    bool& m_dropPending;
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_buffer;
    std::uint8_t m_flag = 0;
    std::vector<CardCode> m_hand;
    std::vector<CardCode> m_trick;
    std::uint8_t m_leaderFlag = 0;
    std::int32_t m_token = 0;
    Table m_table;
    std::vector<Packet> m_settlements;
    std::vector<Packet> m_held;
    std::map<std::uint8_t, double> m_coinsAtStart;
    std::map<std::uint8_t, double> m_coinsAfter;
    int m_infosAfterHand = 0;
    bool m_reconnecting = false;
    bool m_reconnected = false;
};

// Reads the 64-bit little-endian field as signed so that a loss can be subtracted.
std::int64_t U64(const Packet& packet, std::size_t at) {
    return static_cast<std::int64_t>(PacketReader(packet).u64le(at));
}

void CheckSettlement(const Client& client) {
    const Table& table = client.table();
    const auto& messages = client.settlements();
    ASSERT_EQ(messages.size(), 4U);
    // The banker wins when the defenders took at most 100 minus the bid. With a bid of 60 the
    // target is 40, so 40 defender points is a banker win and 45 is a loss.
    const int target = 100 - table.highest;
    const bool bankerWins = table.defenderPoints <= target;
    std::uint8_t seen = 0;
    std::int64_t balance = 0;
    std::int64_t defenderScore = -1;
    for (const Packet& message : messages) {
        // The low four bits of byte 6 name the seat. ORed over the four results they must give
        // 0x0F, so each seat is settled once.
        const std::uint8_t flag = message[6] & 0x0F;
        seen |= flag;
        const bool banker = flag == table.bankerFlag;
        const bool won = message[154] == 1;
        EXPECT_TRUE(message[154] == 1 || message[154] == 2);
        EXPECT_EQ(won, banker == bankerWins) << "seat " << int(flag);
        EXPECT_EQ(message[15], 1);
        EXPECT_EQ(message[16], 0);
        EXPECT_GE(message[171], 1);
        EXPECT_LE(message[171], 40);
        EXPECT_TRUE(message[173] == 0 || message[173] == 2);
        // Byte 174 must be 1 exactly when the last trick went to a defender.
        EXPECT_EQ(message[174], table.lastTrickWinner != table.bankerFlag ? 1 : 0);
        EXPECT_EQ(PacketReader(message).i32be(8), 10);
        // Bytes 155 and 163 must carry the same positive score, and all defenders must share one
        // score.
        const std::int64_t score = U64(message, 155);
        EXPECT_EQ(score, U64(message, 163));
        EXPECT_GT(score, 0);
        if (!banker) {
            EXPECT_TRUE(defenderScore < 0 || defenderScore == score);
            defenderScore = score;
        }
        // Wins and losses must cancel across the table, leaving balance at 0.
        balance += won ? score : -score;
        const double before = client.coinsAtStart().at(flag);
        // Coins after the hand are the start balance plus or minus the score, never below zero. A
        // seat with 30 coins that loses 50 ends at 0.
        const double expected = std::max(0.0, before + static_cast<double>(won ? score : -score));
        EXPECT_EQ(client.coinsAfter().at(flag), expected) << "seat " << int(flag);
    }
    EXPECT_EQ(seen, 0x0F);
    EXPECT_EQ(balance, 0);
}

TEST(ServerHand, FourClientsPlayAHandWithADropAndReconnect) {
    QTemporaryDir dir;
    AccountStore accounts((dir.path() + "/accounts.txt").toStdString(), 1000);
    EngineOptions options;
    options.fast = true;
    options.maxBots = 0;
    Engine engine(options, accounts, {});
    TcpFront front(engine);
    ASSERT_TRUE(front.listen(QHostAddress::LocalHost, 0));

    // Shared by all clients: holdOthers queues actions while one client is away, and dropPending
    // lets only the first leader drop.
    bool holdOthers = false;
    bool dropPending = true;
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.push_back(std::make_unique<Client>("p" + std::to_string(i), front.port(),
                                                   holdOthers, dropPending));
    }
    for (const auto& client : clients) {
        // Once the dropped client is back, every client sends what it held, in queued order.
        client->onReconnected = [&clients] {
            for (const auto& other : clients) {
                other->releaseHeld();
            }
        };
    }
    // A token the server never issued is refused.
    bool refused = false;
    // A reconnect with an invented token, sent on its own socket before any real login. Each
    // readyRead replaces refused, so the last bytes seen decide the result.
    QTcpSocket probe;
    QObject::connect(&probe, &QTcpSocket::readyRead, [&probe, &refused] {
        const QByteArray bytes = probe.readAll();
        // Byte 3 is read as the type and byte 15 not equal to 1 as a refusal, the same way the
        // clients read ReconnectReply.
        refused = bytes.size() >= 16 && bytes[3] == message::ReconnectReply && bytes[15] != 1;
    });
    probe.connectToHost(QHostAddress::LocalHost, front.port());
    const Packet forged =
        wire::Reconnect{.login = {.account = "p0", .password = {}}, .token = 12345}.encode();
    probe.write(reinterpret_cast<const char*>(forged.data()), kPacketSize);

    for (const auto& client : clients) {
        client->login();
    }
    QEventLoop loop;
    QTimer poll;
    // Polls every 10 ms until all four clients are done. The single shot ends the loop after 20
    // seconds regardless, and the checks below then report what was missing.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (std::all_of(clients.begin(), clients.end(), [](const auto& c) { return c->done(); })) {
            loop.quit();
        }
    });
    poll.start(10);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_TRUE(refused);
    EXPECT_FALSE(dropPending);
    EXPECT_TRUE(std::any_of(clients.begin(), clients.end(),
                            [](const auto& client) { return client->reconnected(); }));
    for (const auto& client : clients) {
        ASSERT_TRUE(client->done());
        CheckSettlement(*client);
        // All four clients must have received byte-identical results.
        EXPECT_EQ(client->settlements(), clients[0]->settlements());
    }
}

} // namespace
} // namespace quillon::server
