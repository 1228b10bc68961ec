/*
 * Tests of where and how card images are drawn: the picture index check, rows of shown cards
 * around each play spot, the local hand after a deal or a play, the previous trick, bottom and
 * point cards, hand fans and the local played cards. Most tests use a fixture that starts a client
 * on a 1024 by 768 screen at scale 1.0 and resets the table. Its deal fills a position's slots
 * with ascending spades whose picture index equals the slot. Expected positions come from
 * design-pixel formulas rounded to whole pixels, and some tests also run at 800 by 600.
 */
#include "lobby/lobby.h"
#include "support/test_client.h"
#include "table/card_picture.h"
#include "table/card_row.h"
#include "table/display_timer.h"
#include "table/hand_fans.h"
#include "table/played_cards.h"
#include "table/show_hand.h"
#include "table/table_reset.h"
#include "table/trick_display.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillon::test {
namespace {

// A table at scale 1.0 after its first reset.
struct Table {
    Table() {
        t.screen.screenWidth = 1024;
        t.screen.screenHeight = 768;
        t.start();
        ResetTable(*t.client);
    }
    void deal(Position position, int count) {
        PositionRecord& record = t.client->custom[static_cast<std::size_t>(position)];
        for (int j = 0; j < count; ++j) {
            // Slot j gets the spade of rank kLowestRank + j and picture index j.
            record.slots[static_cast<std::size_t>(j)] = {MakeCardCode(kSpades, kLowestRank + j),
                                                         static_cast<std::int16_t>(j)};
        }
        record.count = static_cast<std::int16_t>(count);
    }
    TestClient t;
};

TEST(CardPicture, ValidationOfPictureIndices) {
    struct Case {
        int index;
        CardPictureResult result;
    };
    // Indices 5, 17, 18 and 63 load a picture, and 67, 81 and 127 pass but load none. 2, 34, 64,
    // 128 and -1 are rejected.
    for (const Case c :
         {Case{18, CardPictureResult::Loaded}, Case{5, CardPictureResult::Loaded},
          Case{17, CardPictureResult::Loaded}, Case{63, CardPictureResult::Loaded},
          Case{67, CardPictureResult::NotLoaded}, Case{81, CardPictureResult::NotLoaded},
          Case{127, CardPictureResult::NotLoaded}, Case{128, CardPictureResult::Rejected},
          Case{2, CardPictureResult::Rejected}, Case{34, CardPictureResult::Rejected},
          Case{64, CardPictureResult::Rejected}, Case{-1, CardPictureResult::Rejected}}) {
        Table table;
        Control& image = table.t.client->scene.mainForm.cardImage2[4];
        image.setPicture(Control::kNoPicture);
        EXPECT_EQ(SetCardPicture(*table.t.client, 2, 4, c.index), c.result) << c.index;
        const bool rejected = c.result == CardPictureResult::Rejected;
        // A rejected index also minimises the main form and posts kLobbyRestore to the lobby; the
        // image gets a picture only when the result is Loaded.
        EXPECT_EQ(table.t.client->scene.mainForm.windowState() == WindowState::Minimised, rejected)
            << c.index;
        EXPECT_EQ(image.picture() != Control::kNoPicture, c.result == CardPictureResult::Loaded)
            << c.index;
        if (rejected)
            EXPECT_EQ(table.t.lobby.posted.back(), kLobbyRestore) << c.index;
    }
}

TEST(CardRows, RevealedRowsAroundThePlaySpots) {
    struct Case {
        Position position;
        int count, firstLeft, lastRight;
    };
    // 12 cards of the right position: 706.1 .. 979.7 in design pixels.
    for (const Case c : {Case{3, 12, 706, 980}, Case{1, 1, 205, 285}, Case{2, 1, 555, 635}}) {
        Table table;
        table.deal(c.position, c.count);
        ShowHand(*table.t.client, c.position, c.count);
        const auto& images = table.t.client->scene.mainForm.cardImages(c.position);
        const PositionRecord& record = table.t.client->custom[static_cast<std::size_t>(c.position)];
        // Images are found through each slot's picture index, so first and last follow slot order.
        const Control& first = images[static_cast<std::size_t>(record.slots[0].picture)];
        const Control& last = images[static_cast<std::size_t>(
            record.slots[static_cast<std::size_t>(c.count - 1)].picture)];
        EXPECT_EQ(first.left(), c.firstLeft) << c.position;
        EXPECT_EQ(last.left() + last.width(), c.lastRight) << c.position;
        EXPECT_EQ(first.top(), record.PlaySpotY);
        EXPECT_TRUE(last.visible());
        if (c.count > 1)
            EXPECT_GT(last.zOrder(), first.zOrder()) << "later cards lie on top";
    }
}

TEST(CardRows, OneCardAfterAPlayIsCentred) {
    // Checked at scale 1.0 and again on the smaller 800 by 600 screen.
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{800, 600}}) {
        TestClient t;
        t.screen.screenWidth = width;
        t.screen.screenHeight = height;
        t.start();
        ResetTable(*t.client);
        Client& client = *t.client;
        client.custom[0].count = 1;
        client.custom[0].slots[0] = {MakeCardCode(kHearts, kAce), 7};
        LayOutHandAfterPlay(client);
        const Control& card = client.scene.mainForm.cardImage0[7];
        EXPECT_EQ(card.left() + card.width() / 2, client.custom[0].PlaySpotX) << width;
        // For one card, PlaceRow returns PlaySpotX less 45 design pixels scaled by LayoutScaleX,
        // rounded with std::nearbyint, which matches the left the card was given.
        EXPECT_EQ(PlaceRow(client, client.custom[0].PlaySpotX, 1, 0, card.width()),
                  static_cast<int>(
                      std::nearbyint(client.custom[0].PlaySpotX - 45 * client.table.LayoutScaleX)));
    }
}

TEST(CardRows, DealtHandStartsWhereEighteenCardsWould) {
    Table table;
    table.deal(kLocalPosition, 12);
    LayOutDealtHand(*table.t.client);
    const MainForm& form = table.t.client->scene.mainForm;
    // 500 - 90 * (0.39 + 0.11 * 18) = 286.7
    EXPECT_EQ(form.cardImage0[0].left(), 287);
    // Dealt cards lie 20 pixels apart on a row at top 565.
    EXPECT_EQ(form.cardImage0[1].left() - form.cardImage0[0].left(), 20);
    EXPECT_EQ(form.cardImage0[0].top(), 565);
    EXPECT_TRUE(form.cardImage0[11].visible());
}

TEST(CardRows, LocalHandKeepsPlacesAndRaisesTheLocationPanel) {
    Table table;
    table.deal(kLocalPosition, 12);
    Client& client = *table.t.client;
    LayOutDealtHand(client);
    const int left = client.scene.mainForm.cardImage0[0].left();
    ShowHand(client, kLocalPosition, 12);
    const MainForm& form = client.scene.mainForm;
    // ShowHand keeps the left set by LayOutDealtHand and puts the Bank panel above every card.
    EXPECT_EQ(form.cardImage0[0].left(), left);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_TRUE(form.cardImage0[i].visible());
        EXPECT_GT(form.Bank.zOrder(), form.cardImage0[i].zOrder());
    }
}

TEST(TrickDisplay, PreviousTrickShowsForThreeSeconds) {
    Table table;
    Client& client = *table.t.client;
    MainForm& form = client.scene.mainForm;
    DisplayPreviousTrick(client);
    EXPECT_FALSE(form.img_LastLun[0].visible()) << "no previous trick yet";
    for (std::size_t p = 0; p < 4; ++p)
        form.img_tmpLast[p].setPicture(static_cast<int>(51 + p));
    // KeepPreviousTrick runs after the four img_tmpLast pictures are set, and DisplayPreviousTrick
    // then shows the kept trick.
    KeepPreviousTrick(client);
    DisplayPreviousTrick(client);
    EXPECT_TRUE(form.img_LastLun[3].visible());
    // The trick stays shown for exactly kDisplayTimeMs: visible one millisecond before, hidden at
    // that time, and the timer is not enabled afterwards.
    table.t.loop.advance(kDisplayTimeMs - 1);
    EXPECT_TRUE(form.img_LastLun[3].visible());
    table.t.loop.advance(1);
    EXPECT_FALSE(form.img_LastLun[3].visible());
    EXPECT_FALSE(client.Timerformer->enabled()) << "one shot";
}

TEST(TrickDisplay, BottomAndPointCards) {
    Table table;
    Client& client = *table.t.client;
    const CardCode bottom[] = {MakeCardCode(kDiamonds, kFive), MakeCardCode(kClubs, kTen)};
    ShowBottomCards(client, bottom);
    const MainForm& form = client.scene.mainForm;
    EXPECT_EQ(form.img_Kpai[0].picture(), 5);
    EXPECT_EQ(form.img_Kpai[1].left() - form.img_Kpai[0].left(), 18);
    // Bottom cards lie 18 pixels apart, 110 above the local play spot top of 425, which gives 315.
    EXPECT_EQ(form.img_Kpai[0].top(), 425 - 110);
    ShowPointCard(client, 0, MakeCardCode(kSpades, kKing));
    EXPECT_EQ(form.img_DeFen[0].picture(), 833);
    // Point cards are spaced 15 pixels apart.
    EXPECT_EQ(form.img_DeFen[1].left() - form.img_DeFen[0].left(), 15);
}

TEST(HandFans, PictureAndSizeFollowTheCount) {
    struct Case {
        int width, height, count, picture;
        bool visible;
        int fanWidth;
    };
    // Fans above 13 cards have no picture and keep the previous one; at scale 1.0 the fan takes
    // its picture's size, at the small scale the size of the fan size table.
    for (const Case c : {Case{1024, 768, 13, 272, true, 221}, Case{1024, 768, 14, 260, true, 78},
                         Case{1024, 768, 0, 260, false, 209}, Case{800, 600, 12, 271, true, 158}}) {
        TestClient t;
        t.screen.screenWidth = c.width;
        t.screen.screenHeight = c.height;
        t.start();
        ResetTable(*t.client);
        ShowDealtFans(*t.client);
        Control& fan = t.client->scene.mainForm.shanImage[2];
        fan.setPicture(260);
        // The fan is set to picture 260 first, so a count above 13 can be seen to keep it: 14
        // leaves 260 at width 78, and 0 hides the fan.
        ShowHandFan(*t.client, 3, c.count);
        EXPECT_EQ(fan.picture(), c.picture) << c.count;
        EXPECT_EQ(fan.visible(), c.visible) << c.count;
        EXPECT_EQ(fan.width(), c.fanWidth) << c.count;
    }
}

TEST(PlayedCards, LocalCardsTakeTheTableSizeAtThePlaySpot) {
    Table table;
    Client& client = *table.t.client;
    MainForm& form = client.scene.mainForm;
    form.cardImage0[4].setPicture(51);
    form.cardImage0[9].setPicture(52);
    const int played[] = {4, 9};
    ShowLocalPlayedCards(client, played);
    EXPECT_EQ(form.cardImage0[4].width(), 80);
    EXPECT_EQ(form.cardImage0[4].top(), 425);
    // 500 - 90 * (0.39 + 0.22) = 445.1
    EXPECT_EQ(form.cardImage0[4].left(), 445);
    // Played cards lie 18 pixels apart with the later one on top, and img_tmpLast[0] takes the
    // last one's picture, 52.
    EXPECT_EQ(form.cardImage0[9].left() - form.cardImage0[4].left(), 18);
    EXPECT_GT(form.cardImage0[9].zOrder(), form.cardImage0[4].zOrder());
    EXPECT_EQ(form.img_tmpLast[0].picture(), 52);
}

} // namespace
} // namespace quillon::test
