// A hostile player at a table of the real server sends chat lines as fast as its connection
// takes them, far faster than the client's own pause allows, while a hand is played. The
// server slows the talker down, so the clients' backlog never holds up the game: nobody is
// thrown out, the talker included, and the hand reaches its settlement on every screen.
#include "e2e/tapped_player.h"

#include "wire/chat_coin_messages.h"
#include "wire/message_type.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <array>

namespace quillon::e2e {
namespace {

constexpr int kSeatedTimeoutMs = 30000;
constexpr int kDealTimeoutMs = 60000;
constexpr int kHandTimeoutMs = 240000;
constexpr qint64 kFloodMs = 30000;
// Fifty lines a second. A stall of the loop is made up for by at most a second's lines at
// once, so the talker stays a chat flooder and never looks like a connection sending junk.
constexpr qint64 kLineEveryMs = 20;
constexpr qint64 kMostCatchUpMs = 1000;

struct Player : TappedPlayer {
    // The defenders' points this client showed when its first hand was settled.
    int settledDefenderPoints = -1;

    // How many of the chat lines this client was sent start with `prefix`.
    int heardStartingWith(const std::string& prefix) const {
        return static_cast<int>(std::ranges::count_if(chatLines(), [&](const wire::ChatLine& line) {
            return line.text.starts_with(prefix);
        }));
    }
    bool stillAtTheTable() const {
        return socket.isConnected() && client->net.TableLive && !client->terminated();
    }
};

class LiveChatFlood : public LiveTable {
protected:
    static constexpr std::array<const char*, 3> kAccounts = {"ann", "bob", "cid"};

    // Three people and one bot at the table, each person's bytes from the server tapped.
    void SetUp() override {
        startServer({"--bots", "1", "--turn-time", "3"});
        for (std::size_t i = 0; i < players.size(); ++i) {
            Player& p = players[i];
            Client* c = &p.create(loop, kAccounts[i], port);
            c->MainFormLoad();
        }
        // Pressing start resets the rings, so it waits until every seat has been read.
        ASSERT_TRUE(runUntil(
            [&] {
                for (Player& p : players)
                    if (!p.client->net.TableLive || !everybodyShown(*p.client))
                        return false;
                return true;
            },
            kSeatedTimeoutMs))
            << serverLog.toStdString();
        for (Player& p : players)
            p.client->input.pointer(*p.client, "MainForm", "AnNiu(2)",
                                    PointerEvent{.action = PointerAction::Click});
        ASSERT_TRUE(runUntil(
            [&] {
                for (Player& p : players)
                    if (!p.client->net.HandInProgress)
                        return false;
                return true;
            },
            kDealTimeoutMs))
            << serverLog.toStdString();
    }

    void TearDown() override {
        for (Player& p : players)
            p.client.reset();
        LiveTable::TearDown();
    }

    static bool everybodyShown(const Client& c) {
        for (const Control* name : c.scene.mainForm.Nid)
            if (name->caption().empty())
                return false;
        return c.ownSeat() != 0;
    }

    // Every person passes the bidding, plays the hinted card on their turn and notes their first
    // settlement. Bids left to the clock would take most of a minute.
    void playAndWatch() {
        for (Player& p : players) {
            Client& c = *p.client;
            if (c.scene.frmSpeakScore.visible())
                c.input.pointer(c, "frmSpeakScore", "img_GiveUp", {});
            if (c.rules.MyTurn && !c.terminated()) {
                OperationClick(c, kHintButton);
                OperationClick(c, kPlayButton);
            }
            if (p.settledDefenderPoints < 0 && c.settlement.HandsPlayed >= 1)
                p.settledDefenderPoints = c.table.DefenderPoints;
        }
    }

    // The start of the talker's lines, as its client would write them.
    static std::string floodLine(const Player& talker) {
        return talker.client->users[kLocalPosition].UserName + "说道： " + kFloodText;
    }
    // A chat line written straight onto the talker's connection, past the client's pause.
    void sendRawLine(Player& talker, int number) {
        Packet packet = wire::ChatLine{.text = floodLine(talker) + std::to_string(number)}.encode();
        packet[packet_offset::kType] = message::ChatSend;
        packet[packet_offset::kSeat] = talker.client->ownSeat();
        talker.socket.write(packet);
    }

    // "hand over: defenders N, ..." from the server's log, or -1.
    int loggedDefenderPoints() const {
        static const QRegularExpression over("hand over: defenders ([0-9]+)");
        const auto match = over.match(serverLog);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    static constexpr const char* kFloodText = "刷屏";
    std::array<Player, 3> players;
};

TEST_F(LiveChatFlood, AFloodingTalkerIsSlowedAndNobodyLeavesTheHand) {
    Player& talker = players[0];
    int sent = 0;
    QElapsedTimer flood;
    flood.start();
    qint64 floodClock = 0;
    // A timer keeps talking while a client waits inside a nested loop, as a separate program
    // would.
    QTimer talking;
    talking.setTimerType(Qt::PreciseTimer);
    QObject::connect(&talking, &QTimer::timeout, [&] {
        const qint64 now = flood.elapsed();
        if (now >= kFloodMs || !talker.stillAtTheTable()) {
            talking.stop();
            return;
        }
        floodClock = std::max(floodClock, now - kMostCatchUpMs);
        for (; floodClock + kLineEveryMs <= now; floodClock += kLineEveryMs)
            sendRawLine(talker, sent++);
    });
    talking.start(static_cast<int>(kLineEveryMs));
    ASSERT_TRUE(runUntil(
        [&] {
            playAndWatch();
            bool settled = true;
            for (const Player& p : players)
                settled = settled && p.settledDefenderPoints >= 0;
            return settled && !talking.isActive();
        },
        kHandTimeoutMs))
        << "sent " << sent << " lines\n"
        << serverLog.toStdString();

    // The talker was heard, slowed down, and kept like everybody else.
    EXPECT_TRUE(serverLog.contains(QRegularExpression("[0-9]+ x chat lines refused")));
    EXPECT_FALSE(serverLog.contains("floods, closing"));
    const std::string flooded = floodLine(talker);
    for (std::size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(kAccounts[i]);
        const Player& p = players[i];
        EXPECT_TRUE(p.stillAtTheTable());
        const int heard = p.heardStartingWith(flooded);
        EXPECT_GE(heard, 1);
        EXPECT_LT(heard, sent / 4);
    }

    // Every screen settled the hand the server played.
    const int logged = loggedDefenderPoints();
    ASSERT_GE(logged, 0) << serverLog.toStdString();
    for (std::size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(kAccounts[i]);
        EXPECT_EQ(players[i].settledDefenderPoints, logged);
        EXPECT_TRUE(players[i].client->scene.score.loaded());
    }
}

} // namespace
} // namespace quillon::e2e
