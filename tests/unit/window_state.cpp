/*
 * Tests the window state and away modes during a dealt hand. F1 sets `AwayNoCount` and keeps
 * dialogs from opening. Restoring the window clears every away flag, resets the timeout count and
 * turn time, posts one lobby minimise and brings the pending dialog back on top. The hide button
 * minimises with only `away` set, and leaving through the exit form counts timeouts again.
 */
#include "table/window_state.h"
#include "actions/action_buttons.h"
#include "lobby/lobby.h"
#include "support/seated_table.h"

#include <algorithm>

namespace quillon::test {
namespace {

// Windows virtual-key codes for F1 and Escape.
constexpr int kF1 = 112;
constexpr int kEsc = 27;

class WindowState : public SeatedTable {
protected:
    void SetUp() override {
        SeatedTable::SetUp();
        seatEveryone();
        deal();
    }
    void f1() { t.client->input.key(*t.client, "MainForm", kF1, 0); }
    // The window manager gives the window back, as the taskbar or a key would.
    void restore() { MainFormResize(*t.client, quillon::WindowState::Normal); }
    // Counts the minimise requests posted to the lobby, so a test can compare before and after one
    // action.
    std::ptrdiff_t lobbyMinimised() {
        return std::count(t.lobby.posted.begin(), t.lobby.posted.end(), kLobbyMinimise);
    }
    // The player went away while the server waited for them; the table comes back.
    void expectRestoreShows(const Form& dialog) {
        Client& client = *t.client;
        EXPECT_FALSE(dialog.visible()) << "away: no dialog opens by itself";
        // Set to 2 so the reset to 0 on restore can be seen.
        client.play.consecutiveTimeouts = 2;
        const auto minimisedBefore = lobbyMinimised();
        restore();
        EXPECT_EQ(client.scene.mainForm.windowState(), quillon::WindowState::Normal);
        EXPECT_FALSE(client.away.away || client.away.AwayNoPopups || client.away.AwayNoCount);
        EXPECT_EQ(client.seating.TimedOutTurnTime, 15);
        EXPECT_EQ(client.play.consecutiveTimeouts, 0);
        EXPECT_EQ(lobbyMinimised(), minimisedBefore + 1);
        EXPECT_TRUE(dialog.visible());
        EXPECT_TRUE(dialog.topmost());
    }
};

TEST_F(WindowState, RestoreEndsTheAwayStateAndShowsTheBidDialogAgain) {
    f1();
    askToBid(kLocalPosition);
    expectRestoreShows(t.client->scene.frmSpeakScore);
}

TEST_F(WindowState, RestoreShowsTheTrumpDialogAgain) {
    f1();
    askToBid(kLocalPosition);
    // A bid of 55 followed by naming the local player as banker leads to the trump dialog.
    answer(kLocalPosition, 55);
    nameBanker(kLocalPosition);
    expectRestoreShows(t.client->scene.frmzhuse);
}

// Restoring a window that is already normal must post no lobby minimise.
TEST_F(WindowState, RestoringAWindowThatIsUpChangesNothing) {
    const auto before = lobbyMinimised();
    restore();
    EXPECT_EQ(lobbyMinimised(), before);
}

TEST_F(WindowState, TheHideButtonMinimisesButLeavesDialogsFreeToOpen) {
    // The hide button is addressed by its index in the `AnNiu` control array.
    click("MainForm", "AnNiu(" + std::to_string(kHideButton) + ")");
    Client& client = *t.client;
    EXPECT_EQ(client.scene.mainForm.windowState(), quillon::WindowState::Minimised);
    EXPECT_TRUE(client.away.away);
    EXPECT_FALSE(client.away.AwayNoPopups);
    EXPECT_FALSE(client.away.AwayNoCount);
}

TEST_F(WindowState, ReturningToTheLobbyCountsTimeoutsAgain) {
    f1();
    ASSERT_TRUE(t.client->away.AwayNoCount);
    t.client->input.key(*t.client, "MainForm", kEsc, 0);
    // Escape opens the exit form, and its close button leads back to the lobby, which clears
    // `AwayNoCount`.
    click("frmExit", "pbCloseMe");
    EXPECT_FALSE(t.client->away.AwayNoCount);
}

TEST_F(WindowState, DialogsAndTheBoardFollowTheDraggingPointer) {
    Client& client = *t.client;
    for (Form* form :
         {static_cast<Form*>(&client.scene.frmSpeakScore),
          static_cast<Form*>(&client.scene.frmzhuse), static_cast<Form*>(&client.scene.score)}) {
        const int left = form->left();
        const int top = form->top();
        // Dragging the background by (12, -7) must move each form by the same amount.
        client.input.drag(client, form->name(), "Background", 12, -7);
        EXPECT_EQ(form->left(), left + 12) << form->name();
        EXPECT_EQ(form->top(), top - 7) << form->name();
    }
}

} // namespace
} // namespace quillon::test
