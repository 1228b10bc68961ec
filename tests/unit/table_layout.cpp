/*
 * Starts test clients on several screen sizes and checks the layout derived from the screen:
 * scale, frame, label and button positions, bid bubbles, the turn clock and the picture number
 * tables. ResetTable, PlaceClock and the picture loaders are also called directly on a started
 * client to check their effects on controls and table state.
 */
#include "support/test_client.h"
#include "table/layout_scale.h"
#include "table/picture_loader.h"
#include "table/picture_tables.h"
#include "table/table_reset.h"
#include "table/turn_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace quillon::test {
namespace {

struct ScreenCase {
    int width, height;
    float scale;
    bool framed;
};

class ScreenSizes : public ::testing::TestWithParam<ScreenCase> {};

// Falling below 1024 in width or 768 in height gives kSmallScale on both axes; the frame pieces
// show only at 1280 by 1024.
TEST_P(ScreenSizes, FixTheScaleAndTheFrame) {
    const ScreenCase c = GetParam();
    TestClient t;
    t.screen.screenWidth = c.width;
    t.screen.screenHeight = c.height;
    t.start();
    EXPECT_FLOAT_EQ(t.client->table.LayoutScaleX, c.scale);
    EXPECT_FLOAT_EQ(t.client->table.LayoutScaleY, c.scale);
    EXPECT_EQ(t.client->scene.mainForm.FramePiece[0].visible(), c.framed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenSizes,
    ::testing::Values(ScreenCase{1024, 768, 1.0F, false}, ScreenCase{1023, 768, kSmallScale, false},
                      ScreenCase{1024, 767, kSmallScale, false},
                      ScreenCase{800, 600, kSmallScale, false}, ScreenCase{1280, 1024, 1.0F, true}),
    [](const auto& info) {
        // Names each case by screen size, for example
        // Table/ScreenSizes.FixTheScaleAndTheFrame/800x600.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(TableLayout, TableLocationIsLightOnTheDarkStrip) {
    TestClient t;
    t.start();
    const MainForm& form = t.client->scene.mainForm;
    // Location uses the same light text colour as Nid[0], and that colour is not zero.
    EXPECT_EQ(form.Location.foreColor(), form.Nid[0].foreColor()) << "the panels' light text";
    EXPECT_NE(form.Location.foreColor(), 0U);
}

TEST(TableLayout, BidBubblesScaleAndStayOnTheTable) {
    for (const auto& [width, height, bubbleWidth] :
         {std::tuple{1280, 1024, 131}, std::tuple{800, 600, 102}}) {
        TestClient t;
        t.screen.screenWidth = width;
        t.screen.screenHeight = height;
        t.start();
        const MainForm& form = t.client->scene.mainForm;
        for (std::size_t p = 1; p < kPositionCount; ++p) {
            const Control& bubble = form.Speak[p];
            EXPECT_EQ(bubble.width(), bubbleWidth) << width << " position " << p;
            EXPECT_LE(bubble.left() + bubble.width(), form.Pic1.width()) << width << " " << p;
        }
    }
}

TEST(TableLayout, SideLabelsMoveDownOnlyAtTheSmallScale) {
    for (const auto& [width, drop] : {std::pair{1024, 0}, std::pair{800, 2}}) {
        TestClient t;
        t.screen.screenWidth = width;
        t.screen.screenHeight = width == 1024 ? 768 : 600;
        t.start();
        const MainForm& form = t.client->scene.mainForm;
        const float s = t.client->table.LayoutScaleY;
        // Base tops 40 and 64 are scaled and rounded; at the small scale 40 * 0.78125 = 31.25
        // rounds to 31 and the drop of 2 gives 33, while 64 gives 50 + 2 = 52.
        EXPECT_EQ(form.Cash[1].top(), static_cast<int>(std::nearbyint(40 * s)) + drop);
        EXPECT_EQ(form.Level[3].top(), static_cast<int>(std::nearbyint(64 * s)) + drop);
    }
}

TEST(TableLayout, ActionButtonsFormTwoRows) {
    TestClient t;
    t.start();
    const MainForm& form = t.client->scene.mainForm;
    // Buttons 1 to 4 run 70 apart from 648; 5 to 8 form a second row 32 below 699, with 8 under 4.
    EXPECT_EQ(form.AnNiu[1].left(), 648);
    EXPECT_EQ(form.AnNiu[4].left(), 648 + 3 * 70);
    EXPECT_EQ(form.AnNiu[5].top(), 699 + 32);
    EXPECT_EQ(form.AnNiu[8].left(), 648 + 3 * 70);
    EXPECT_EQ(form.AnNiu[8].top(), 699 + 32);
}

// Each position gets a count and a visible card image first, so the checks below show ResetTable
// clearing them.
TEST(TableLayout, ResetLeavesNoCardVisibleAndNoCards) {
    TestClient t;
    t.start();
    Client& client = *t.client;
    for (int p = 0; p < kPositionCount; ++p) {
        client.custom[static_cast<std::size_t>(p)].count = 5;
        client.scene.mainForm.cardImages(p)[3].setVisible(true);
    }
    client.scene.mainForm.img_Kpai[0].setVisible(true);
    ResetTable(client);
    const MainForm& form = client.scene.mainForm;
    for (int p = 0; p < kPositionCount; ++p) {
        EXPECT_EQ(client.custom[static_cast<std::size_t>(p)].count, 0);
        for (std::size_t i = 0; i < MainForm::kCardSlots; ++i)
            EXPECT_FALSE(form.cardImage0[i].visible() || form.cardImage1[i].visible() ||
                         form.cardImage2[i].visible() || form.cardImage3[i].visible());
    }
    for (const Control* image : form.img_Kpai)
        EXPECT_FALSE(image->visible());
    for (const Control* fan : form.shanImage)
        EXPECT_FALSE(fan->visible());
    // At full scale reset also restores fixed positions such as a hand base top of 565 and
    // position 3's hand spot at 824.
    EXPECT_EQ(client.table.HandBaseTop, 565);
    EXPECT_EQ(client.custom[3].HandSpotX, 824);
    EXPECT_EQ(client.table.HandFanSize[11].width, 202);
    EXPECT_EQ(form.img_LastLun[1].left(), 250 - 45);
    // imgDilan is bottom-aligned with Pic1, and imgJishu sits 40 above it at left 5.
    EXPECT_EQ(form.imgDilan.top() + form.imgDilan.height(), form.Pic1.height());
    EXPECT_EQ(form.imgJishu.top(), form.imgDilan.top() - 40);
    EXPECT_EQ(form.imgJishu.left(), 5);
}

// The clock moves to each position's spot; Number sits 5 below the clock top at full scale and 8
// at the small scale.
TEST(TableLayout, ClockFollowsTheTurn) {
    struct Case {
        Position position;
        int width, height, left, top;
    };
    for (const Case c :
         {Case{0, 1024, 768, 875, 550}, Case{1, 1024, 768, 16, 400}, Case{3, 1024, 768, 927, 400},
          Case{2, 1024, 768, 620, 180}, Case{2, 800, 600, 450, 75}}) {
        TestClient t;
        t.screen.screenWidth = c.width;
        t.screen.screenHeight = c.height;
        t.start();
        PlaceClock(*t.client, c.position);
        const MainForm& form = t.client->scene.mainForm;
        EXPECT_EQ(form.Time_Img.left(), c.left) << c.position;
        EXPECT_EQ(form.Time_Img.top(), c.top) << c.position;
        EXPECT_EQ(form.Number.top() - form.Time_Img.top(), c.width == 1024 ? 5 : 8);
    }
}

TEST(PictureTables, BothScales) {
    TestClient big;
    big.start();
    TestClient small;
    small.screen.screenWidth = 800;
    small.screen.screenHeight = 600;
    small.start();
    const PictureTables& at1 = big.client->table.pictures;
    const PictureTables& atSmall = small.client->table.pictures;
    // The small scale swaps some entries for its own numbers, such as actionButtons[4], and keeps
    // others unchanged, such as actionButtons[1] and cards[18].
    EXPECT_EQ(at1.actionButtons[4], 154);
    EXPECT_EQ(atSmall.actionButtons[4], 285);
    EXPECT_EQ(atSmall.actionButtons[1], 151);
    EXPECT_EQ(at1.cards[63], 63);
    // Each small suit runs ace, two, three .. king.
    EXPECT_EQ(atSmall.cards[14], 301);
    EXPECT_EQ(atSmall.cards[13], 313);
    EXPECT_EQ(atSmall.cards[63], 341);
    EXPECT_EQ(atSmall.cards[61], 352);
    EXPECT_EQ(atSmall.cards[16], 353);
    EXPECT_EQ(atSmall.cards[18], 18);
    EXPECT_EQ(at1.handFans[2][11], 271);
    EXPECT_EQ(at1.bidButtons[6], 184);
}

// With a number that has no picture, LoadPictureAndPlace returns false and keeps the old picture,
// yet still moves the button to 33 and stores 7 as its bid button state. LoadPictureResource
// succeeds for 185 as a GIF resource and fails for BMP.
TEST(PictureLoader, ANumberWithoutAPictureLeavesTheImage) {
    TestClient t;
    t.start();
    Control& button = t.client->scene.mainForm.btnJiaofen[0];
    button.setPicture(184);
    EXPECT_FALSE(LoadPictureAndPlace(*t.client, 212, kGifResource, button, 0, 7, 33));
    EXPECT_EQ(button.picture(), 184);
    EXPECT_EQ(button.left(), 33);
    EXPECT_EQ(t.client->table.BidButtonState[0], 7);
    EXPECT_TRUE(LoadPictureResource(185, kGifResource, button));
    EXPECT_EQ(button.picture(), 185);
    EXPECT_FALSE(LoadPictureResource(185, "BMP", button));
}

} // namespace
} // namespace quillon::test
