/*
 * Drives the exit dialog, the window manager's close and the other-player notice, checking what
 * reaches the server, the lobby and the window in each case. SetUp starts the client, ticks it
 * four times and clears the written packets and lobby posts, so each test sees only what its own
 * steps produce. The outcome depends on the socket state, on whether a hand is in progress, on
 * OldFormatLine, which marks a spectator here, and on whether the lobby is reachable.
 */
#include "app/exit_dialog.h"
#include "app/close_request.h"
#include "support/test_client.h"
#include "wire/message_type.h"

#include <gtest/gtest.h>

namespace quillon::test {
namespace {

constexpr int kEsc = 27;

// Sends a left click to the control by its name, as the named form would receive it.
void Click(TestClient& t, const std::string& form, const Control& control) {
    t.client->input.pointer(*t.client, form, control.name(),
                            {PointerAction::Click, MouseButton::Left});
}

class ExitDialog : public testing::Test {
protected:
    void SetUp() override {
        t.start();
        t.tick(4);
        t.socket.written.clear();
        t.lobby.posted.clear();
    }
    TestClient t;
};

TEST_F(ExitDialog, ConfirmedWhileDisconnectedClearsTheTableWithoutANotice) {
    t.client->custom[1].name = "乙";
    t.client->scene.mainForm.Ima_ZHS1.setVisible(true);
    // With the socket closed, confirming sends nothing and only clears the table locally: seat
    // names go, the lobby gets post 61728, the window is minimised and the client keeps running.
    t.socket.state = FakeSocket::State::Closed;
    ToggleExitDialog(*t.client);
    Click(t, "frmExit", t.client->scene.frmExit.pbCloseMe);
    EXPECT_TRUE(t.socket.written.empty());
    EXPECT_EQ(t.client->custom[1].name, "");
    EXPECT_EQ(t.lobby.posted, std::vector<std::uint32_t>{61728});
    EXPECT_EQ(t.client->scene.mainForm.windowState(), WindowState::Minimised);
    EXPECT_FALSE(t.client->scene.frmExit.visible());
    EXPECT_FALSE(t.client->scene.mainForm.Ima_ZHS1.visible()) << "no trump on the empty table";
    EXPECT_FALSE(t.terminated());
}

TEST_F(ExitDialog, ConfirmedWhileConnectedSendsTheLeaveNotice) {
    t.client->custom[0].seat = 4;
    ToggleExitDialog(*t.client);
    Click(t, "frmExit", t.client->scene.frmExit.pbCloseMe);
    const auto sent = t.socket.writtenPackets();
    ASSERT_EQ(sent.size(), 1U);
    // The leave notice is an otherwise zero packet with the ReadyOrLeave type in byte 3 and the
    // own seat flag, 4 here, in byte 6; reconnecting is then switched off and TimerBong stopped.
    Packet leave{};
    leave[3] = message::ReadyOrLeave;
    leave[6] = 4;
    EXPECT_EQ(sent[0], leave);
    EXPECT_FALSE(t.client->net.g_bCanRecon);
    EXPECT_FALSE(t.client->TimerBong->enabled());
}

TEST_F(ExitDialog, ConfirmedWithoutALobbyEndsTheClient) {
    // With no lobby to return to, confirming ends the client.
    t.lobby.reachable = false;
    ToggleExitDialog(*t.client);
    Click(t, "frmExit", t.client->scene.frmExit.pbCloseMe);
    EXPECT_TRUE(t.terminated());
}

TEST_F(ExitDialog, WindowManagerCloseAtATableAsksFirst) {
    // During a hand, a close from the window manager only opens the question with its warning; a
    // second close leaves it open and nothing is sent.
    t.client->net.HandInProgress = true;
    MainFormCloseRequest(*t.client);
    MainFormCloseRequest(*t.client);
    EXPECT_TRUE(t.client->scene.frmExit.visible()) << "a second close keeps the question open";
    EXPECT_TRUE(t.client->scene.frmExit.lblWarning.visible());
    EXPECT_FALSE(t.terminated());
    EXPECT_TRUE(t.socket.written.empty()) << "nothing is told to the server before the answer";
    EXPECT_TRUE(t.client->scene.mainForm.loaded());
}

TEST_F(ExitDialog, WindowManagerCloseAwayFromATableEndsTheProgram) {
    // With no connection, the close ends the program and unloads the main form at once.
    t.socket.state = FakeSocket::State::Closed;
    MainFormCloseRequest(*t.client);
    EXPECT_TRUE(t.terminated());
    EXPECT_FALSE(t.client->scene.mainForm.loaded());
}

TEST_F(ExitDialog, EscOpensAndASecondEscCloses) {
    t.client->input.key(*t.client, "MainForm", kEsc, 0);
    EXPECT_TRUE(t.client->scene.frmExit.visible());
    // The opened dialog has the focus, so the second press reaches it.
    t.client->input.key(*t.client, "frmExit", kEsc, 0);
    EXPECT_FALSE(t.client->scene.frmExit.visible());
}

TEST_F(ExitDialog, WarnsOnlyAPlayerInTheMiddleOfAHand) {
    struct Case {
        bool handInProgress;
        bool spectator;
        bool warning;
    };
    // The cases share one fixture, so each opens the dialog and closes it with the same toggle;
    // only a seated player in a hand sees the warning, though its caption is set every time.
    for (const Case c :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        t.client->net.HandInProgress = c.handInProgress;
        t.client->OldFormatLine = c.spectator;
        ToggleExitDialog(*t.client);
        const ExitForm& dialog = t.client->scene.frmExit;
        ASSERT_TRUE(dialog.visible());
        EXPECT_EQ(dialog.lblWarning.visible(), c.warning);
        EXPECT_EQ(dialog.lblWarning.caption(), "游戏正在进行，逃跑会扣分！");
        ToggleExitDialog(*t.client);
        EXPECT_FALSE(dialog.visible()) << "the exit action toggles the dialog";
    }
}

TEST_F(ExitDialog, CancelKeepsTheTable) {
    ToggleExitDialog(*t.client);
    // Cancel unloads the dialog and leaves the connection and the lobby alone.
    Click(t, "frmExit", t.client->scene.frmExit.pbCancel);
    EXPECT_FALSE(t.client->scene.frmExit.loaded());
    EXPECT_TRUE(t.socket.isConnected());
    EXPECT_TRUE(t.lobby.posted.empty());
}

TEST_F(ExitDialog, NoticeButtons) {
    OtherExitForm& notice = t.client->scene.frmOtherExit;
    notice.setVisible(true);
    // Cancel on the notice only marks the player to leave after the hand; OK disconnects at once
    // and posts 61728 to the lobby.
    Click(t, "frmOtherExit", notice.imgCancel);
    EXPECT_TRUE(t.client->seating.LeaveAfterHand);
    EXPECT_FALSE(notice.loaded());
    EXPECT_TRUE(t.socket.isConnected());

    notice.setVisible(true);
    Click(t, "frmOtherExit", notice.imgOK);
    EXPECT_FALSE(notice.loaded());
    EXPECT_FALSE(t.socket.isConnected()) << "OK leaves the table at once";
    EXPECT_EQ(t.lobby.posted.back(), 61728U);
}

TEST_F(ExitDialog, CancelOnANoticeThenStartLeavesInsteadOfStarting) {
    t.client->custom[0].seat = 2;
    t.client->table.TableResetDone = true;
    OtherExitForm& notice = t.client->scene.frmOtherExit;
    notice.setVisible(true);
    Click(t, "frmOtherExit", notice.imgCancel);
    // AnNiu[2] is the start button here; with LeaveAfterHand set it leaves the table instead of
    // sending a ready message, and the flag is cleared afterwards.
    t.client->scene.mainForm.AnNiu[2].setEnabled(true);
    Click(t, "MainForm", t.client->scene.mainForm.AnNiu[2]);
    t.tick(2);
    EXPECT_FALSE(t.socket.isConnected()) << "the start button left the table";
    EXPECT_TRUE(t.socket.writtenPackets().empty()) << "no ready message went out";
    EXPECT_EQ(t.lobby.posted.back(), 61728U);
    EXPECT_FALSE(t.client->seating.LeaveAfterHand);
}

} // namespace
} // namespace quillon::test
