/*
 * Tests the painted window frame and the title bar. The frame and close button appear only on
 * screens larger than 1024 by 768, and positions are checked in window pixels by adding the table
 * picture's offset. The title button tests show that picture slots 1 to 3 hold the normal, hover
 * and pressed images copied into slot 0, and that the drag label, close and minimise controls act
 * on the main form.
 */
#include "support/test_client.h"
#include "table/title_bar.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

struct FrameCase {
    int width, height;
    bool painted;
};

TEST(WindowFrame, PaintedOnlyAroundALargerWindow) {
    // Each size gets a fresh client because the screen size must be set before `start` reads it;
    // 1024 by 768 itself is not painted.
    for (const FrameCase c :
         {FrameCase{1280, 1024, true}, FrameCase{1024, 768, false}, FrameCase{800, 600, false}}) {
        TestClient t;
        t.screen.screenWidth = c.width;
        t.screen.screenHeight = c.height;
        t.start();
        const MainForm& form = t.client->scene.mainForm;
        EXPECT_EQ(form.ImgClose[0].visible(), c.painted) << c.width;
        EXPECT_EQ(form.FramePiece[7].visible(), c.painted) << c.width;
        EXPECT_FALSE(form.Skin.visible());
    }
}

TEST(WindowFrame, PiecesAndTitleBarInWindowPixels) {
    TestClient t;
    t.start();
    const MainForm& form = t.client->scene.mainForm;
    // The window is 1040 x 796 and the table starts at (8, 20); pieces are placed from there.
    const auto windowLeft = [&](const Control& c) { return c.left() + form.Pic1.left(); };
    const auto windowTop = [&](const Control& c) { return c.top() + form.Pic1.top(); };
    // The right frame piece begins 8 pixels from the right edge, at 1032.
    EXPECT_EQ(windowLeft(form.FramePiece[2]), 1040 - 8);
    EXPECT_EQ(windowTop(form.FramePiece[7]), 796 - 8);
    EXPECT_EQ(form.FramePiece[1].width(), 1040 - 16);
    // 796 - 28 = 768: the side piece leaves out the 20-pixel top and 8-pixel bottom.
    EXPECT_EQ(form.FramePiece[3].height(), 796 - 28);
    // Integer division gives 15530 / 15 = 1035 as the close button's right edge in window pixels.
    EXPECT_EQ(windowLeft(form.ImgClose[0]) + form.ImgClose[0].width(), (15600 - 70) / 15);
    EXPECT_EQ(windowLeft(form.ImgMin[0]) + form.ImgMin[0].width(),
              windowLeft(form.ImgClose[0]) - 2);
    // 290 / 15 = 19; the drag label then runs right up to the minimise button, which ends 2 pixels
    // before the close button.
    EXPECT_EQ(windowLeft(form.LbMove), 290 / 15);
    EXPECT_EQ(windowLeft(form.LbMove) + form.LbMove.width(), windowLeft(form.ImgMin[0]));
    EXPECT_EQ(form.lcaption.foreColor(), 0xFFFFFFU);
}

// Hover shows slot 2, pressing shows slot 3, and releasing returns to slot 2. Moving over the
// title area restores slot 1 and resets the minimise button to its slot 1 picture, 11.
TEST(TitleBar, PressedCloseStaysOnItsMouseOverPicture) {
    TestClient t;
    t.start();
    MainForm& form = t.client->scene.mainForm;
    for (std::size_t i = 1; i < 4; ++i)
        form.ImgClose[i].setPicture(static_cast<int>(i));
    form.ImgMin[1].setPicture(11);
    TitleButtonMouseMove(*t.client, TitleButton::Close);
    EXPECT_EQ(form.ImgClose[0].picture(), 2);
    TitleButtonDown(*t.client, TitleButton::Close);
    EXPECT_EQ(form.ImgClose[0].picture(), 3);
    TitleButtonUp(*t.client, TitleButton::Close);
    EXPECT_EQ(form.ImgClose[0].picture(), 2);
    TitleButtonMouseMove(*t.client, TitleButton::Close);
    EXPECT_EQ(form.ImgClose[0].picture(), 2);
    TitleAreaMouseMove(*t.client);
    EXPECT_EQ(form.ImgClose[0].picture(), 1);
    EXPECT_EQ(form.ImgMin[0].picture(), 11);
}

TEST(TitleBar, ButtonsAndDragging) {
    TestClient t;
    t.start();
    Client& client = *t.client;
    MainForm& form = client.scene.mainForm;
    client.scene.Talk.setVisible(true);
    const auto press = [&](const Control& control, PointerAction action) {
        client.input.pointer(client, "MainForm", control.name(), {action, MouseButton::Left});
    };
    // Pressing the drag label also hides the chat form.
    press(form.LbMove, PointerAction::Down);
    EXPECT_FALSE(client.scene.Talk.visible());
    DragMainWindow(client, 30, -5);
    EXPECT_EQ(form.left(), 30);
    EXPECT_EQ(form.top(), -5);
    press(form.ImgClose[0], PointerAction::Click);
    EXPECT_TRUE(client.scene.frmExit.visible());
    // The exit form opens centred horizontally on the moved main form.
    EXPECT_EQ(client.scene.frmExit.left(),
              form.left() + (form.width() - client.scene.frmExit.width()) / 2);
    press(form.ImgMin[0], PointerAction::Click);
    EXPECT_EQ(form.windowState(), WindowState::Minimised);
}

} // namespace
} // namespace quillon::test
