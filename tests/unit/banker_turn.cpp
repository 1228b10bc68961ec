/*
 * Tests of the banker's turn after bidding. Each test bids for a position and names it banker,
 * then follows the trump choice and the burial through the dialogs, the card images and the
 * BankerAndTrump packets. slotImage and raiseSlots go from a hand slot to the image showing it
 * through the slot's picture index, so tests can raise cards by slot whatever order the images are
 * in. Later tests cover the automatic trump draw driven by scripted random values, the away
 * countdown, and a trump announced from another seat.
 */
#include "actions/card_selection.h"
#include "support/seated_table.h"

#include <algorithm>

namespace quillon::test {
namespace {

class BankerTurn : public SeatedTable {
protected:
    void SetUp() override {
        SeatedTable::SetUp();
        seatEveryone();
        deal();
        sent(message::BankerAndTrump);
    }
    void bidThenName(Position banker, int bid) {
        answer(banker, bid);
        nameBanker(banker);
    }
    Control& slotImage(int slot) {
        // A slot's picture field is the index into cardImage0 of the image that shows that card.
        return form().cardImage0[static_cast<std::size_t>(
            t.client->custom[0].slots[static_cast<std::size_t>(slot)].picture)];
    }
    void raiseSlots(std::initializer_list<int> slots) {
        // Each press targets the image by name, so pressing a raised slot again lowers it.
        for (int slot : slots)
            press("MainForm",
                  "cardImage0(" +
                      std::to_string(
                          t.client->custom[0].slots[static_cast<std::size_t>(slot)].picture) +
                      ")");
    }
};

TEST_F(BankerTurn, BottomIsShownToEverybodyBelowSeventy) {
    // A bid of 65 shows bottom images 0 and 5 to everyone, while 70 does not. In both cases the
    // burial dialog and the banker marker appear for position 2.
    const std::pair<int, bool> cases[] = {{65, true}, {70, false}};
    for (const auto& [bid, shown] : cases) {
        deal();
        bidThenName(2, bid);
        EXPECT_EQ(form().img_Kpai[0].visible(), shown) << bid;
        EXPECT_EQ(form().img_Kpai[5].visible(), shown) << bid;
        EXPECT_TRUE(t.client->scene.frmddai.visible());
        EXPECT_TRUE(t.client->rules.BurialPending);
        EXPECT_EQ(t.client->rules.Banker, 2);
        EXPECT_TRUE(form().imgDizhu.visible());
    }
}

TEST_F(BankerTurn, LocalBankerHoldsEighteenCards) {
    bidThenName(0, 80);
    const PositionRecord& hand = t.client->custom[0];
    // The 12 dealt cards plus the bottom cards make 18, and each bottom card must be found among
    // those 18 slots.
    ASSERT_EQ(hand.count, 18);
    for (CardCode bottom : BottomCards())
        EXPECT_TRUE(std::any_of(hand.slots.begin(), hand.slots.begin() + 18,
                                [&](const CardSlot& s) { return s.code == bottom; }));
    for (std::size_t image = 12; image < 18; ++image)
        EXPECT_TRUE(form().cardImage0[image].visible());
    EXPECT_TRUE(t.client->scene.frmzhuse.visible());
    EXPECT_TRUE(t.client->rules.TrumpChoicePending);
    EXPECT_TRUE(t.client->rules.LocalMustAct);
}

TEST_F(BankerTurn, ChoosingDiamondsShowsItsIndicator) {
    bidThenName(0, 80);
    click("frmzhuse", "img_hs(3)");
    EXPECT_EQ(form().Ima_ZHS1.picture(), 853);
    EXPECT_EQ(t.client->rules.TrumpSuit, kDiamonds);
    EXPECT_TRUE(t.client->scene.qkdp.visible());
    EXPECT_TRUE(form().Img_KouPai.visible());
    EXPECT_FALSE(t.client->scene.frmzhuse.visible());
    EXPECT_TRUE(t.client->rules.BurialPending);
    EXPECT_FALSE(t.client->rules.TrumpChoicePending);
}

TEST_F(BankerTurn, TheBuryButtonTakesClicksWhereItIsDrawn) {
    bidThenName(0, 80);
    click("frmzhuse", "img_hs(0)");
    Control& button = form().Img_KouPai;
    ASSERT_TRUE(button.visible());
    EXPECT_EQ(button.width(), 66);
    EXPECT_EQ(button.height(), 38);
    // Sends a pointer event straight to the named MainForm control with the given button held.
    const auto pointer = [&](const char* control, PointerAction action, MouseButton held) {
        t.client->input.pointer(*t.client, "MainForm", control, {action, held});
    };
    // Hover gives picture 185, pressing 186, dragging with the button held keeps 186, release
    // returns to 185, and moving onto Pic1 gives 184.
    const struct {
        const char* control;
        PointerAction action;
        MouseButton held;
        int picture;
    } steps[] = {{"Img_KouPai", PointerAction::Move, MouseButton::None, 185},
                 {"Img_KouPai", PointerAction::Down, MouseButton::Left, 186},
                 {"Img_KouPai", PointerAction::Move, MouseButton::Left, 186},
                 {"Img_KouPai", PointerAction::Up, MouseButton::Left, 185},
                 {"Pic1", PointerAction::Move, MouseButton::None, 184}};
    for (const auto& step : steps) {
        pointer(step.control, step.action, step.held);
        EXPECT_EQ(button.picture(), step.picture) << step.control;
    }
}

TEST_F(BankerTurn, ClicksRaiseAndLowerACard) {
    bidThenName(0, 80);
    const int base = t.client->table.HandBaseTop;
    Control& image = slotImage(4);
    raiseSlots({4});
    // A raise lifts the card by a fifth of its height; a second press puts it back at HandBaseTop.
    EXPECT_EQ(image.top(), base - image.height() / 5);
    raiseSlots({4});
    EXPECT_EQ(image.top(), base);
    // An image that holds no card of the hand does not move.
    press("MainForm", "cardImage0(30)");
    EXPECT_EQ(form().cardImage0[30].top(), 0);
}

TEST_F(BankerTurn, BuryingFiveOrSevenIsRefused) {
    bidThenName(0, 80);
    click("frmzhuse", "img_hs(1)");
    for (auto raised : {std::initializer_list<int>{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5, 6}}) {
        // Every card is lowered and the refusal notice kpzsbd is hidden, so each case starts from
        // the same state.
        for (int slot = 0; slot < 18; ++slot)
            LowerCard(*t.client, slotImage(slot));
        t.client->scene.kpzsbd.setVisible(false);
        raiseSlots(raised);
        click("MainForm", "Img_KouPai");
        // Raising five or seven cards is refused: the notice shows, nothing is sent and the hand
        // keeps 18 cards.
        EXPECT_TRUE(t.client->scene.kpzsbd.visible());
        EXPECT_TRUE(sent(message::BankerAndTrump).empty());
        EXPECT_EQ(t.client->custom[0].count, 18);
    }
}

TEST_F(BankerTurn, BuryingSendsTheIdentifiersInSlotOrder) {
    bidThenName(0, 80);
    click("frmzhuse", "img_hs(0)");
    const PositionRecord& hand = t.client->custom[0];
    std::vector<std::uint8_t> expected;
    for (int slot : {2, 5, 7, 11, 14, 16})
        expected.push_back(CardIdOf(hand.slots[static_cast<std::size_t>(slot)].code));
    // The slots are raised out of order, yet bytes 20 to 25 must list the identifiers in slot
    // order 2, 5, 7, 11, 14, 16. A right click on Pic1 buries just as the button does.
    raiseSlots({16, 2, 14, 7, 11, 5});
    press("MainForm", "Pic1", MouseButton::Right);
    const std::vector<Packet> burial = sent(message::BankerAndTrump);
    ASSERT_EQ(burial.size(), 1U);
    EXPECT_EQ(burial[0][6], kOwnSeat);
    EXPECT_EQ(burial[0][11], kSpades);
    EXPECT_EQ(burial[0][15], 2);
    // Byte 11 carries the spades chosen with img_hs(0), and byte 17 the count of six buried cards.
    EXPECT_EQ(burial[0][17], 6);
    EXPECT_EQ(std::vector<std::uint8_t>(burial[0].begin() + 20, burial[0].begin() + 26), expected);
    EXPECT_EQ(hand.count, 12);
    EXPECT_FALSE(t.client->rules.BurialPending);
    EXPECT_FALSE(form().Img_KouPai.visible());
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_EQ(slotImage(slot).top(), t.client->table.HandBaseTop);
}

TEST_F(BankerTurn, BuryingWithoutATrumpDrawsOne) {
    bidThenName(0, 80);
    // Hiding the trump dialog without a choice makes the burial draw a trump; here the draw 0.6
    // must give hearts and indicator picture 851.
    t.client->scene.frmzhuse.setVisible(false);
    t.loop.scriptedRandom = {0.6};
    raiseSlots({0, 1, 2, 3, 4, 5});
    click("MainForm", "Img_KouPai");
    const std::vector<Packet> burial = sent(message::BankerAndTrump);
    ASSERT_EQ(burial.size(), 1U);
    EXPECT_EQ(burial[0][11], kHearts);
    EXPECT_EQ(t.client->rules.TrumpSuit, kHearts);
    EXPECT_EQ(form().Ima_ZHS1.picture(), 851);
    EXPECT_TRUE(form().Ima_ZHS1.visible());
}

TEST_F(BankerTurn, AutomaticTrumpFavoursHeartsAndClubs) {
    // Draws of 0.1 and exactly 1/6 give spades, 0.2 gives hearts, 0.5 and 0.8 give clubs, and 0.9
    // gives diamonds.
    const std::pair<double, std::uint16_t> cases[] = {{0.1, kSpades}, {1.0 / 6, kSpades},
                                                      {0.2, kHearts}, {0.5, kClubs},
                                                      {0.8, kClubs},  {0.9, kDiamonds}};
    for (const auto& [draw, suit] : cases) {
        deal();
        t.client->away.away = true;
        bidThenName(0, 80);
        t.loop.scriptedRandom = {draw};
        // While away, the countdown picks the trump within two seconds from the scripted draw.
        seconds(2);
        EXPECT_EQ(t.client->rules.TrumpSuit, suit) << draw;
    }
}

TEST_F(BankerTurn, AwayTheCountdownChoosesAndBuries) {
    t.client->away.away = true;
    t.client->away.AwayNoPopups = true;
    bidThenName(0, 80);
    EXPECT_FALSE(t.client->scene.frmzhuse.visible());
    // The away countdown starts at 1 with no dialog. Within three seconds it chooses a trump,
    // buries six cards and leaves 12 in the hand.
    EXPECT_EQ(form().Number.caption(), "1");
    seconds(3);
    const std::vector<Packet> burial = sent(message::BankerAndTrump);
    ASSERT_EQ(burial.size(), 1U);
    EXPECT_NE(burial[0][11], 0);
    EXPECT_EQ(burial[0][17], 6);
    EXPECT_EQ(t.client->custom[0].count, 12);
}

TEST_F(BankerTurn, TrumpAnnouncedShowsTheIndicator) {
    nameBanker(1);
    // A server packet from position 1's seat with clubs in byte 11 announces the trump and ends
    // the bidding.
    Packet trump = ServerPacket(message::BankerAndTrump, SeatOf(1), 2);
    trump[11] = kClubs;
    deliver(trump);
    EXPECT_EQ(t.client->rules.TrumpSuit, kClubs);
    EXPECT_TRUE(t.client->rules.TrumpAnnounced);
    EXPECT_EQ(form().Ima_ZHS1.picture(), 852);
    EXPECT_FALSE(t.client->rules.BiddingInProgress);
}

} // namespace
} // namespace quillon::test
