/*
 * Tests of trick play, built on a fixture that gives the local position a known hand and drives
 * the client with play notices dispatched as if from the server. notice encodes who played, who is
 * next and the trick state. A notice with no card only hands the turn on, which the tests use with
 * state 9 to start the local player's turn. Local plays go through RaisePicture and
 * OperationClick, and plays collects the PlayAction packets written to the socket.
 */
#include "actions/card_selection.h"
#include "actions/operation_buttons.h"
#include "actions/playing.h"
#include "protocol/dispatcher.h"
#include "support/recording_prop_component.h"
#include "support/table_fixture.h"
#include "table/table_reset.h"
#include "wire/message_type.h"
#include "wire/play_notice.h"

#include <gtest/gtest.h>

#include <memory>

namespace quillon::test {
namespace {

// Seat flags in these tests take the values 1, 2, 4 and 8; the local player's is 1.
constexpr SeatFlag kOwnSeat = 1;

// A table at scale 1.0 with the local player in seat 1 holding twelve spades 3..K and the ace
// of hearts, as cards 0..12 with identifiers 100 + slot.
struct Table : TableFixture {
    Table() {
        // Slot j holds the spade of rank kLowestRank + j, except slot 11, which holds a heart.
        // Each slot has identifier 100 + j and picture index j, so slot 3 is sent as 103.
        PositionRecord& hand = client().custom[kLocalPosition];
        for (int j = 0; j < 12; ++j) {
            const auto id = static_cast<std::uint8_t>(100 + j);
            const std::uint16_t suit = j == 11 ? kHearts : kSpades;
            hand.slots[static_cast<std::size_t>(j)] = {MakeCardCode(suit, kLowestRank + j, 0, id),
                                                       static_cast<std::int16_t>(j)};
            Control& image = client().scene.mainForm.cardImage0[static_cast<std::size_t>(j)];
            image.setTop(client().table.HandBaseTop);
            image.setVisible(true);
        }
        hand.count = 12;
        // The other positions only need a count of 12.
        for (Position p = 1; p < kPositionCount; ++p)
            client().custom[static_cast<std::size_t>(p)].count = 12;
    }
    // A play notice: who played which card, who is next, the trick state.
    void notice(SeatFlag player, CardCode card, SeatFlag next, std::uint8_t state,
                std::uint8_t gain = 0, std::uint8_t points = 0, std::uint8_t seconds = 15) {
        // A card of 0 gives a card count of 0, so the notice carries only the next seat and the
        // trick state.
        wire::PlayNotice notice{.player = player,
                                .next = next,
                                .trickState = state,
                                .cardCount = card != 0 ? std::uint8_t{1} : std::uint8_t{0},
                                .cards = {card},
                                .defendersGain = gain,
                                .defenderPoints = points,
                                .turnSeconds = seconds};
        DispatchPacket(client(), notice.encode());
    }
    std::vector<Packet> plays() {
        // Ticks twice before reading the socket. Byte 3 holds the message type, and every
        // PlayAction packet written so far comes back, so a later call still counts earlier plays.
        t.tick(2);
        std::vector<Packet> result;
        for (const Packet& packet : t.socket.writtenPackets())
            if (packet[3] == message::PlayAction)
                result.push_back(packet);
        return result;
    }
};

TEST(PlayNotice, PointCardsTakenByTheDefenders) {
    // Runs once without and once with a running prop component; the point cards' top differs, 616
    // against 536.
    for (const bool plugin : {false, true}) {
        Table table;
        Client& client = table.client();
        if (plugin) {
            client.props.component = std::make_shared<RecordingPropComponent>();
            client.props.Prop_GameDllState = PropState::Running;
        }
        table.notice(2, MakeCardCode(kHearts, kFive), 4, 0);
        table.notice(4, MakeCardCode(kSpades, kKing), 8, 0);
        // The third notice closes the trick with state 1, gain 1 and 15 points. Two of the three
        // cards count as taken point cards, while the 15 points come from the notice itself.
        table.notice(8, MakeCardCode(kClubs, kLowestRank), 2, 1, 1, 15);
        MainForm& form = client.scene.mainForm;
        EXPECT_EQ(form.img_DeFen[0].picture(), 821);
        EXPECT_EQ(form.img_DeFen[1].picture(), 833);
        EXPECT_TRUE(form.img_DeFen[1].visible());
        EXPECT_EQ(form.img_DeFen[0].top(), plugin ? 536 : 616);
        // The second point card sits 15 pixels right of the first.
        EXPECT_EQ(form.img_DeFen[1].left() - form.img_DeFen[0].left(), 15);
        EXPECT_EQ(client.play.TakenPointCards, 2);
        EXPECT_EQ(form.Ldfen2.caption(), "15");
        EXPECT_EQ(client.table.DefenderPoints, 15);
        EXPECT_EQ(client.play.TrickCards[0], 0);
        EXPECT_EQ(client.rules.TrickWinner, 1);
        // The trick stays in view for two seconds, then its cards leave the table.
        EXPECT_FALSE(form.cardImage1[0].visible());
    }
}

TEST(PlayNotice, TurnSecondsFromByte154) {
    struct Case {
        std::uint8_t byte;
        int seconds;
    };
    // Bytes 0 and 1 both fall back to 20 seconds; 2 and 15 are used as given.
    for (const Case c : {Case{1, 20}, Case{0, 20}, Case{2, 2}, Case{15, 15}}) {
        Table table;
        table.notice(2, MakeCardCode(kHearts, 6), 4, 0, 0, 0, c.byte);
        EXPECT_EQ(table.client().table.TurnTime, c.seconds) << int(c.byte);
        EXPECT_EQ(table.client().scene.mainForm.Number.caption(), std::to_string(c.seconds));
        EXPECT_TRUE(table.client().scene.mainForm.Time_Img.visible());
    }
}

TEST(PlayNotice, AnotherPlayersCardAtItsSpot) {
    Table table;
    // Seat flag 4 maps to position 2. Its card shows in cardImage2 at that position's play spot,
    // 80 wide, and its count drops from 12 to 11.
    table.notice(4, MakeCardCode(kHearts, 9), 8, 0);
    const Control& card = table.client().scene.mainForm.cardImage2[0];
    EXPECT_TRUE(card.visible());
    EXPECT_EQ(card.top(), table.client().custom[2].PlaySpotY);
    EXPECT_EQ(card.width(), 80);
    EXPECT_EQ(table.client().custom[2].count, 11);
    EXPECT_EQ(table.client().scene.mainForm.img_tmpLast[2].picture(), card.picture());
}

TEST(PlayNotice, LastTrickHidesTheTrumpIndicator) {
    Table table;
    table.client().scene.mainForm.Ima_ZHS1.setVisible(true);
    // State 10 hides the trump indicator while the turn timer stays shown.
    table.notice(8, MakeCardCode(kClubs, 6), 4, 10);
    EXPECT_FALSE(table.client().scene.mainForm.Ima_ZHS1.visible());
    EXPECT_TRUE(table.client().scene.mainForm.Time_Img.visible());
}

TEST(PlayNotice, MalformedNoticesStayInsideTheTables) {
    Table table;
    // Four counts by three seats, each packet dispatched five times, make 60 notices with byte 11
    // and card bytes 20 to 151 set to 0xFF. Beyond getting through them, only the bound on
    // TakenPointCards is checked.
    for (const std::uint8_t count : {0, 1, 40, 255}) {
        for (const SeatFlag seat : {0, 2, 15}) {
            Packet packet = ServerPacket(message::PlayNotice, seat, 1);
            packet[11] = 0xFF;
            packet[17] = count;
            std::fill(packet.begin() + 20, packet.begin() + 152, 0xFF);
            for (int i = 0; i < 5; ++i)
                DispatchPacket(table.client(), packet);
        }
    }
    EXPECT_LE(table.client().play.TakenPointCards, 12);
}

TEST(PlaySelected, LocalPlaySendsTheIdentifierAndRelaysTheHand) {
    Table table;
    Client& client = table.client();
    // A cardless notice from seat 8, naming kOwnSeat as next with state 9, starts the local turn.
    table.notice(8, 0, kOwnSeat, 9);
    ASSERT_TRUE(client.rules.MyTurn);
    EXPECT_TRUE(client.scene.mainForm.Operation[0].visible());
    RaisePicture(client, 3);
    OperationClick(client, kPlayButton);
    const auto sent = table.plays();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][6], kOwnSeat);
    EXPECT_EQ(sent[0][15], 2);
    EXPECT_EQ(sent[0][17], 1);
    // Picture 3 is slot 3, so identifier 103 is sent, with one card in byte 17.
    EXPECT_EQ(sent[0][20], 103);
    const PositionRecord& hand = client.custom[kLocalPosition];
    EXPECT_EQ(hand.count, 11);
    // The hand closes up after the play: slot 3 now points at picture 4.
    EXPECT_EQ(hand.slots[3].picture, 4);
    const Control& played = client.scene.mainForm.cardImage0[3];
    EXPECT_EQ(played.top(), hand.PlaySpotY);
    EXPECT_EQ(client.scene.mainForm.img_tmpLast[0].picture(), played.picture());
    EXPECT_FALSE(client.scene.mainForm.Operation[0].visible());
    EXPECT_FALSE(client.net.duties.TurnClock.enabled);

    // A second play in the same turn sends nothing.
    RaisePicture(client, 5);
    OperationClick(client, kPlayButton);
    // plays counts every packet so far, so a count still at one means the second click wrote
    // nothing.
    EXPECT_EQ(table.plays().size(), 1U);
    EXPECT_EQ(hand.count, 11);
}

TEST(PlaySelected, TwoRaisedCardsShowTheNoticeForThreeSeconds) {
    Table table;
    Client& client = table.client();
    table.notice(8, 0, kOwnSeat, 9);
    // Two raised cards make the play illegal: the notice shows, nothing is sent, and after 3000 ms
    // the notice hides.
    RaisePicture(client, 1);
    RaisePicture(client, 2);
    OperationClick(client, kPlayButton);
    EXPECT_TRUE(client.scene.ChuPai.visible());
    EXPECT_EQ(client.scene.ChuPai.caption(), "出牌非法");
    EXPECT_TRUE(table.plays().empty());
    EXPECT_EQ(client.custom[kLocalPosition].count, 12);
    EXPECT_LT(client.scene.mainForm.cardImage0[1].top(), client.table.HandBaseTop);
    table.t.loop.advance(3000);
    EXPECT_FALSE(client.scene.ChuPai.visible());
}

TEST(PlaySelected, NothingRaisedDoesNothing) {
    Table table;
    table.notice(8, 0, kOwnSeat, 9);
    OperationClick(table.client(), kPlayButton);
    EXPECT_FALSE(table.client().scene.ChuPai.visible());
    EXPECT_TRUE(table.plays().empty());
}

TEST(PlaySelected, FollowingMustFollowSuit) {
    Table table;
    Client& client = table.client();
    // Seat 8 gets the turn, then leads the six of hearts and passes the turn to the local player,
    // who must follow.
    table.notice(8, 0, 8, 9);
    table.notice(8, MakeCardCode(kHearts, 6), kOwnSeat, 0);
    ASSERT_TRUE(client.rules.Following);
    ASSERT_TRUE(IsSameCard(client.rules.LedCard, MakeCardCode(kHearts, 6)));
    RaisePicture(client, 0); // a spade while holding a heart
    OperationClick(client, kPlayButton);
    EXPECT_TRUE(client.scene.ChuPai.visible());
    EXPECT_TRUE(table.plays().empty());
}

// The hundred bidder's five forces only the first answer: a trump played on a lead of the
// local player's own answers it too.
TEST(PlaySelected, LeadingATrumpAfterTheHundredBiddersFiveClearsTheFlag) {
    // Slot j holds rank kLowestRank + j, so the rank 11 card is in slot 11 - kLowestRank.
    constexpr int kJackOfSpades = 11 - kLowestRank;
    struct Case {
        const char* what;
        int slot;
        bool flagAfter;
    };
    const Case cases[] = {{"a trump", kJackOfSpades, false}, {"a plain spade", 0, true}};
    for (const Case& c : cases) {
        Table table;
        Client& client = table.client();
        table.notice(8, 0, kOwnSeat, 9);
        HandRules& rules = client.rules;
        rules.TrumpSuit = kClubs;
        rules.HighestBid = kHundredBid;
        rules.HundredBid = true;
        rules.HundredBidder = 2;
        // The state is as after the hundred bidder's five was led: clubs are trump, the bid is
        // kHundredBid and HundredFiveLed is set.
        rules.HundredFiveLed = true;
        rules.LedCard = MakeCardCode(kDiamonds, 5);
        rules.Following = false;
        RaisePicture(client, c.slot);
        OperationClick(client, kPlayButton);
        EXPECT_EQ(table.plays().size(), 1U) << c.what << ": any single card may lead";
        EXPECT_EQ(rules.HundredFiveLed, c.flagAfter) << c.what;
    }
}

TEST(TurnClock, TimeoutLeadsTheLastCard) {
    Table table;
    Client& client = table.client();
    // Turn seconds of 3 run out within 100 ticks, and the last card, slot 11 with identifier 111,
    // is led.
    table.notice(8, 0, kOwnSeat, 9, 0, 0, 3);
    table.t.tick(100);
    const auto sent = table.plays();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0][20], 111);
    EXPECT_EQ(client.play.consecutiveTimeouts, 1);
    EXPECT_FALSE(client.rules.MyTurn);
}

TEST(TurnClock, RepeatedTimeoutsPressTheBossKey) {
    Table table;
    Client& client = table.client();
    // With AwayRetries at 1, a single timeout sets away with no popups and minimises the main
    // form.
    client.seating.AwayRetries = 1;
    table.notice(8, 0, kOwnSeat, 9, 0, 0, 2);
    table.t.tick(100);
    EXPECT_TRUE(client.away.away);
    EXPECT_TRUE(client.away.AwayNoPopups);
    EXPECT_EQ(client.scene.mainForm.windowState(), WindowState::Minimised);
}

TEST(OperationButtons, HintOnALeadRaisesTheLastCard) {
    Table table;
    Client& client = table.client();
    table.notice(8, 0, kOwnSeat, 9);
    // The hint raises the same last card that a timeout would lead.
    OperationClick(client, kHintButton);
    EXPECT_LT(client.scene.mainForm.cardImage0[11].top(), client.table.HandBaseTop);
}

} // namespace
} // namespace quillon::test
