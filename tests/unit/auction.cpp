/*
 * Tests of the bidding round on a seated, dealt table. The fixture opens each test with every seat
 * taken and the cards dealt. Each test drives bids through askToBid and answer, then reads the
 * result from the bid dialog, the main form and the BidStep packets the client writes. offered and
 * checked read the dialog's score options, and From builds the expected run of bids to compare
 * them with. Other tests cover the automatic pass after a hundred, the countdown that passes for a
 * silent player, and what a deal and a redeal put on screen.
 */
#include "support/hand_check.h"
#include "support/seated_table.h"
#include "wire/table_status_messages.h"

namespace quillon::test {
namespace {

class Auction : public SeatedTable {
protected:
    void SetUp() override {
        SeatedTable::SetUp();
        seatEveryone();
        deal();
        // The BidStep packets written while seating and dealing are requested and their result
        // discarded before any test body runs.
        sent(message::BidStep);
    }
    // The enabled bid values and the checked one of the dialog.
    std::vector<int> offered() {
        // Only enabled options count, read from their captions in dialog order; std::stoi throws
        // if a caption is not a number.
        std::vector<int> values;
        for (const Control* option : t.client->scene.frmSpeakScore.optScore)
            if (option->enabled())
                values.push_back(std::stoi(option->caption()));
        return values;
    }
    int checked() {
        for (const Control* option : t.client->scene.frmSpeakScore.optScore)
            if (option->checked())
                return std::stoi(option->caption());
        // 0 means no option is checked.
        return 0;
    }
    static std::vector<int> From(int lowest) {
        std::vector<int> values;
        // Steps of 5 up to 100 inclusive: From(90) gives {90, 95, 100} and From(100) gives only
        // {100}.
        for (int v = lowest; v <= 100; v += 5)
            values.push_back(v);
        return values;
    }
};

TEST_F(Auction, BubblesShowBidsAndPasses) {
    askToBid(1);
    answer(2, 85);
    // An 85 from position 2 shows its bubble with picture 726 and the bid in Ljfen2; the pass from
    // position 3 that follows hides it again.
    EXPECT_EQ(form().Speak[2].picture(), 726);
    EXPECT_TRUE(form().Speak[2].visible());
    EXPECT_EQ(form().Ljfen2.caption(), "85");
    answer(3, 0);
    EXPECT_EQ(form().Speak[3].picture(), 238);
    EXPECT_FALSE(form().Speak[2].visible());
    answer(1, 0);
    EXPECT_EQ(form().Speak[1].picture(), 232);
}

struct OfferCase {
    Position firstBidder;
    int highestBid;
    int lowestOffered;
};

TEST_F(Auction, DialogOffersTheBidsAboveTheHighest) {
    // With no earlier bid the lowest offer depends on the first bidder, from 55 for position 0 up
    // to 70 for position 3. After a bid it is 5 above that bid, so 85 gives From(90) and 95 gives
    // From(100).
    const OfferCase cases[] = {
        {0, 0, 55}, {1, 0, 60}, {2, 0, 65}, {3, 0, 70}, {1, 85, 90}, {2, 95, 100},
    };
    for (const OfferCase& c : cases) {
        deal();
        // When the local position bids first nobody answers before the dialog opens, and
        // highestBid goes unused.
        if (c.firstBidder != kLocalPosition)
            answer(c.firstBidder, c.highestBid);
        askToBid(kLocalPosition);
        EXPECT_TRUE(t.client->scene.frmSpeakScore.visible());
        EXPECT_EQ(offered(), From(c.lowestOffered)) << c.firstBidder << " " << c.highestBid;
        EXPECT_EQ(checked(), c.lowestOffered) << c.firstBidder << " " << c.highestBid;
        EXPECT_TRUE(form().Time_Img.visible());
        // Giving up closes the dialog before the next case deals again.
        click("frmSpeakScore", "img_GiveUp");
    }
}

TEST_F(Auction, AfterAHundredTheClientPassesAtOnce) {
    answer(1, 100);
    EXPECT_TRUE(t.client->rules.HundredBid);
    EXPECT_EQ(t.client->rules.HundredBidder, 1);
    askToBid(kLocalPosition);
    // Exactly one BidStep goes out by itself, with byte 11 at 1 and byte 15 at 0, and the dialog
    // never loads.
    const std::vector<Packet> answers = sent(message::BidStep);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0][11], 1);
    EXPECT_EQ(answers[0][15], 0);
    EXPECT_FALSE(t.client->scene.frmSpeakScore.loaded());
    EXPECT_FALSE(t.client->rules.LocalMustAct);
}

TEST_F(Auction, ConfirmSendsTheCheckedBid) {
    askToBid(kLocalPosition);
    // Checking option 6 and confirming sends one packet from the own seat with 85 in byte 15 and
    // closes the dialog.
    click("frmSpeakScore", "optScore(6)");
    click("frmSpeakScore", "img_Fix");
    const std::vector<Packet> answers = sent(message::BidStep);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0][6], kOwnSeat);
    EXPECT_EQ(answers[0][11], 2);
    EXPECT_EQ(answers[0][12], 2);
    EXPECT_EQ(answers[0][15], 85);
    EXPECT_FALSE(t.client->scene.frmSpeakScore.loaded());
}

TEST_F(Auction, TheCountdownPassesForThePlayer) {
    askToBid(kLocalPosition);
    // The countdown starts at 20; at 0 nothing is sent yet, and the pass with byte 11 at 1 leaves
    // only two seconds later.
    EXPECT_EQ(form().Number.caption(), "20");
    seconds(20);
    EXPECT_TRUE(sent(message::BidStep).empty());
    EXPECT_EQ(form().Number.caption(), "0");
    seconds(2);
    const std::vector<Packet> answers = sent(message::BidStep);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0][11], 1);
    EXPECT_FALSE(form().Time_Img.visible());
}

// While the connection is down the server may settle the turn without us: the countdown
// waits for the reconnection to be accepted.
TEST_F(Auction, TheCountdownWaitsWhileTheTableIsNotLive) {
    askToBid(kLocalPosition);
    // With Disconnect_Flag enabled and connections refused, the drop keeps the table not live for
    // 30 seconds, longer than the whole countdown.
    t.client->net.duties.Disconnect_Flag.enable();
    t.socket.acceptConnections = false;
    t.socket.dropByPeer();
    seconds(30);
    ASSERT_FALSE(t.client->net.TableLive);
    t.socket.acceptConnections = true;
    seconds(4); // the next attempt connects; keep-alives flush whatever was queued
    EXPECT_TRUE(sent(message::BidStep).empty());
    // The caption still reads 20, so no second of the countdown ran while the table was not live.
    EXPECT_EQ(form().Number.caption(), "20");
    deliver(wire::ReconnectReply{.accepted = true}.encode());
    // After the reconnection is accepted, 22 seconds cover the 20-second countdown plus the two
    // seconds before the pass is written.
    seconds(22);
    EXPECT_EQ(sent(message::BidStep).size(), 1U) << "the countdown goes on once the seat is back";
}

TEST_F(Auction, AwayTheCountdownRunsOneSecond) {
    t.client->away.away = true;
    t.client->away.AwayNoPopups = true;
    // Away with no popups, the dialog stays hidden and the countdown starts at 1, so the pass is
    // written within two seconds.
    askToBid(kLocalPosition);
    EXPECT_FALSE(t.client->scene.frmSpeakScore.visible());
    EXPECT_EQ(form().Number.caption(), "1");
    seconds(2);
    EXPECT_EQ(sent(message::BidStep).size(), 1U);
}

TEST_F(Auction, TheDealShowsTwelveSortedCardsAndThreeFans) {
    // After the deal every position holds 12 cards, and the local hand is sorted with each image
    // at HandBaseTop.
    EXPECT_EQ(t.client->custom[0].count, 12);
    EXPECT_TRUE(LocalHandSorted(*t.client));
    for (std::size_t image = 0; image < 12; ++image) {
        EXPECT_TRUE(form().cardImage0[image].visible()) << image;
        EXPECT_EQ(form().cardImage0[image].top(), t.client->table.HandBaseTop) << image;
    }
    for (std::size_t fan = 0; fan < 3; ++fan)
        EXPECT_TRUE(form().shanImage[fan].visible()) << fan;
    for (std::size_t p = 1; p < kPositionCount; ++p)
        EXPECT_EQ(t.client->custom[p].count, 12);
    EXPECT_EQ(t.client->settlement.DealCoinCaptions[1], "1000金币");
    EXPECT_FALSE(form().AnNiu[2].enabled());
    EXPECT_TRUE(t.client->seating.PlayedSinceLogin);
}

TEST_F(Auction, ARedealWaitsWithItsPicture) {
    // Dealing again must spend at least 1500 ms of loop time, and it leaves Img_fpdd hidden and
    // the hand at 12 cards.
    const std::int64_t before = t.loop.now();
    deal();
    EXPECT_GE(t.loop.now() - before, 1500);
    EXPECT_FALSE(form().Img_fpdd.visible());
    EXPECT_EQ(t.client->custom[0].count, 12);
}

} // namespace
} // namespace quillon::test
