#include "e2e/live_table.h"
#include "support/hand_check.h"
#include "wire/message_type.h"

#include <QRegularExpression>

#include <vector>

namespace quillon::e2e {
namespace {

// A live table that also counts the packets the server sends, by type.
class LiveSeating : public LiveTable {
protected:
    Client& startTappedClient() {
        Client& c = startClient();
        socket.setEvents({
            .dataArrived =
                [this](std::span<const std::uint8_t> bytes) {
                    received.insert(received.end(), bytes.begin(), bytes.end());
                    client->OnSocketData(bytes);
                },
            .connected = {},
            .peerClosed = [this] { client->OnSocketPeerClosed(); },
        });
        return c;
    }
    // The server deals once every player is ready. The table-status message that starts the
    // client's countdown to its ready message is not handled yet, so the test starts that
    // countdown as the message would.
    void getReady(Client& c) {
        ASSERT_TRUE(runUntil([&] { return c.seating.SeatedCount == kPositionCount; }))
            << serverLog.toStdString();
        c.table.TurnTime = 1;
        c.net.duties.ContinueClock.enable(loop.monotonicMs());
    }
    int receivedOfType(std::uint8_t type) const {
        int count = 0;
        for (std::size_t at = 0; at + kPacketSize <= received.size(); at += kPacketSize)
            count += received[at + packet_offset::kType] == type ? 1 : 0;
        return count;
    }
    // Lines of the server about the client's own seat that refuse something it sent.
    QStringList refusals() const {
        static const QRegularExpression sits("tester sits at (seat [0-9])");
        const auto match = sits.match(serverLog);
        if (!match.hasMatch())
            return {"the server never seated the client"};
        QStringList lines;
        for (const QString& line : serverLog.split('\n'))
            if ((line.contains("ignored") || line.contains("illegal")) &&
                line.endsWith(match.captured(1)))
                lines << line;
        return lines;
    }
    void expectSeatPanelsFilled(Client& c) {
        for (std::size_t p = 1; p < kPositionCount; ++p) {
            EXPECT_FALSE(c.custom[p].name.empty()) << p;
            EXPECT_FALSE(c.scene.mainForm.Nid[p].caption().empty()) << p;
            EXPECT_TRUE(c.scene.mainForm.Cash[p].caption().ends_with("金币")) << p;
            // The reference server sends no level titles; the label shows what arrived.
            EXPECT_EQ(c.scene.mainForm.Level[p].caption(), c.users[p].LevelTitle) << p;
            EXPECT_EQ(c.scene.mainForm.Cash[p].caption(),
                      std::to_string(static_cast<long long>(c.users[p].Coins)) + "金币")
                << p;
            EXPECT_NE(c.scene.mainForm.Tou[p].picture(), Control::kNoPicture) << p;
        }
    }

    std::vector<std::uint8_t> received;
};

constexpr int kHandStartMs = 120000;

TEST_F(LiveSeating, IdleClientIsCarriedThroughTheAuctionByItsCountdown) {
    startServer();
    Client& c = startTappedClient();
    getReady(c);
    ASSERT_TRUE(runUntil([&] { return c.custom[0].count == 12; })) << serverLog.toStdString();
    expectSeatPanelsFilled(c);
    EXPECT_TRUE(test::LocalHandSorted(c));
    bool asked = false;
    ASSERT_TRUE(runUntil(
        [&] {
            asked = asked || (c.rules.LocalMustAct && c.rules.BiddingInProgress);
            return receivedOfType(message::PlayNotice) > 0;
        },
        kHandStartMs))
        << serverLog.toStdString();
    EXPECT_TRUE(asked) << "the server never asked the client to bid";
    EXPECT_FALSE(c.rules.LocalMustAct);
    EXPECT_TRUE(refusals().isEmpty()) << refusals().join('\n').toStdString();
    EXPECT_FALSE(c.terminated());
}

TEST_F(LiveSeating, BankerWhoBidsAHundredIsCarriedThroughTrumpAndBurial) {
    startServer();
    Client& c = startTappedClient();
    // Away, so each countdown runs one second; the only action is the bid of 100.
    c.away.away = true;
    c.away.AwayNoPopups = true;
    getReady(c);
    bool bid = false;
    ASSERT_TRUE(runUntil(
        [&] {
            if (!bid && c.rules.LocalMustAct && c.rules.BiddingInProgress) {
                c.input.pointer(c, "frmSpeakScore", "optScore(9)", {});
                c.input.pointer(c, "frmSpeakScore", "img_Fix", {});
                bid = true;
            }
            return c.rules.Banker == kLocalPosition && c.custom[0].count == 18;
        },
        kHandStartMs))
        << serverLog.toStdString();
    ASSERT_TRUE(runUntil([&] { return receivedOfType(message::PlayNotice) > 0; }, kHandStartMs))
        << serverLog.toStdString();
    EXPECT_EQ(c.custom[0].count, 12);
    EXPECT_NE(c.rules.TrumpSuit, kNoSuit);
    EXPECT_TRUE(test::LocalHandSorted(c));
    EXPECT_TRUE(refusals().isEmpty()) << refusals().join('\n').toStdString();
    EXPECT_FALSE(c.terminated());
}

} // namespace
} // namespace quillon::e2e
