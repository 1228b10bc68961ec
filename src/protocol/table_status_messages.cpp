/*
 * Handles the table status, server notice and reconnect reply messages, which decide whether the
 * client keeps its table. A waiting status shows the shuffle wait once per armed wait. A
 * lack-of-coins status reports each flagged seat; for the local seat it also clears the other
 * players, stops the between-hands duties, drops and leaves the table, and shuts down or defers
 * the plug-in. A server notice runs a similar drop, and a rejected reconnect returns to the lobby
 * and ends the client.
 */
#include "wire/table_status_messages.h"
#include "actions/random_seat_change.h"
#include "app/client.h"
#include "app/leave_table.h"
#include "lobby/lobby.h"
#include "net/connection.h"
#include "platform/dialogs.h"
#include "platform/socket.h"
#include "props/prop_component.h"
#include "props/prop_plugin.h"
#include "protocol/handlers.h"
#include "protocol/sysmsg.h"
#include "table/seat_panels.h"
#include "table/shuffle_wait.h"
#include "table/web_panels.h"

namespace quillon {
namespace {

using wire::TableStatus;

// State number passed to the plug-in's rec_state after an accepted reconnect.
constexpr int kConnectionState = 3;
// Seat flags are single bits 1, 2, 4 and 8; the lack-of-coins loop stops after 8.
constexpr SeatFlag kLastSeat = 8;
constexpr int kNoticeSleepMs = 2000;

void ShowNotice(Client& client, const std::string& text) {
    OtherExitForm& notice = client.scene.frmOtherExit;
    notice.Label1.setCaption(text);
    notice.centreOver(client.scene.mainForm);
    notice.setTopmost(true);
    notice.setVisible(true);
}

// A settlement held for the plug-in shuts it down once it has been shown.
void ShutDownPluginOrDefer(Client& client) {
    // While a settlement is held for the plug-in, shutdown is only marked as deferred.
    if (client.settlement.shutdownMarker == PluginShutdownMarker::SettlementHeld)
        client.settlement.shutdownDeferred = true;
    else if (client.props.active())
        ShutDownPropPlugin(client);
}

void StopBetweenHands(Client& client) {
    client.net.duties.ContinueClock.disable();
    client.net.duties.Disconnect_Flag.disable();
    client.net.duties.Disconnect_Flag.counter = 0;
    client.net.HandInProgress = false;
    client.table.TableResetDone = false;
}

// The other players' seats go blank when the table is lost.
void ClearOtherPlayers(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (Position p = 1; p < kPositionCount; ++p) {
        const auto member = static_cast<std::size_t>(p);
        if (client.custom[member].name.empty())
            continue;
        client.table.TableResetDone = false;
        form.OK[member].setVisible(false);
        ClearSeatPanel(client, p);
        ClearSysmsg(client, 0);
        client.custom[member].name.clear();
        client.seating.names[member].clear();
        client.users[member] = UserRecord{};
        if (client.props.active())
            client.props.component->ClearUser(static_cast<std::int16_t>(p));
    }
}

// The client's side of losing the table: the seats empty, the socket closed, the notice up.
void DropTable(Client& client) {
    MainForm& form = client.scene.mainForm;
    // Unlike ClearOtherPlayers, this clears positions 1 to 3 whether or not they hold a name.
    for (std::size_t p = 1; p < kPositionCount; ++p) {
        form.OK[p].setVisible(false);
        form.Tou[p].setPicture(Control::kNoPicture);
        client.custom[p].name.clear();
        client.seating.names[p].clear();
        client.users[p] = UserRecord{};
    }
    ClearSysmsg(client, 0);
    client.services.socket.close();
    // Waits 2 seconds after closing the socket before the rings are reset.
    client.services.loop.sleep(kNoticeSleepMs);
    client.net.resetRings();
    // The hero list stays up with the stay's results; leaving for the lobby clears it.
    client.settlement.HandsPlayed = 0;
    client.seating.SeatedCount = 0;
    OtherExitForm& notice = client.scene.frmOtherExit;
    notice.centreOver(client.scene.mainForm);
    notice.setTopmost(true);
    notice.setVisible(true);
}

void PlayerLacksCoins(Client& client, Position p, bool mayChangeRoom) {
    // A position outside the position range is ignored.
    if (p < 0 || p >= kPositionCount)
        return;
    ClearSysmsg(client, 0);
    AddSysmsg(client, 0,
              "玩家" + client.users[static_cast<std::size_t>(p)].UserName + "金币不够，退出游戏！");
    client.table.TableResetDone = false;
    client.net.HandInProgress = false;
    // For another player only the message and the hand flags change; the drop below runs for the
    // local seat alone.
    if (p != kLocalPosition)
        return;
    client.scene.score.centreOver(client.scene.mainForm);
    client.scene.score.setVisible(true);
    OtherExitForm& notice = client.scene.frmOtherExit;
    notice.Label1.setCaption(mayChangeRoom ? "您的金币不够，请更换房间或充值后继续游戏！"
                                           : "您的金币不够，请领取低保或充值后继续游戏！");
    // ShowNotice is skipped here when the window is minimised; DropTable below shows the notice in
    // any case.
    if (client.scene.mainForm.windowState() != WindowState::Minimised)
        ShowNotice(client, notice.Label1.caption());
    ClearOtherPlayers(client);
    client.TimerKeepAlive->setEnabled(false);
    StopBetweenHands(client);
    // Order: the drop begins, the table is dropped and left, then the plug-in is shut down or
    // deferred before the drop ends.
    BeginTableDrop(client);
    DropTable(client);
    LeaveTable(client);
    ShutDownPluginOrDefer(client);
    EndTableDrop(client);
}

} // namespace

// Type 16: waiting for the hand, waiting over, or players lacking coins.
void OnTableStatus(Client& client, const Packet& packet) {
    const TableStatus table = TableStatus::decode(packet);
    if (table.status == TableStatus::kWaitingForHand) {
        // Shown once per armed wait and never in the OldFormatLine mode.
        if (client.seating.NextHandWaitArmed && !client.OldFormatLine) {
            client.seating.NextHandWaitArmed = false;
            if (table.mayChangeRoom == TableStatus::kRandomSeating)
                ArmSeatChange(client);
            ShowShuffleWait(client, table.showAnimation);
            if (table.showAnimation)
                ShowSeatChangePanel(client);
        }
    } else if (table.status < TableStatus::kLackOfCoins) {
        client.scene.mainForm.WebBrowser2.setVisible(false);
    } else {
        client.scene.mainForm.WebBrowser2.setVisible(false);
        StopShuffleWait(client);
        // Seats 0b0101 report seat flags 1 and 4. A mayChangeRoom bit matching the local seat's
        // flag picks the change-room text, and the loop stops once the client is terminated.
        for (SeatFlag seat = 1; seat <= kLastSeat && !client.terminated(); seat <<= 1)
            if (table.seats & seat)
                PlayerLacksCoins(client, PositionOf(seat, client.ownSeat()),
                                 (table.mayChangeRoom & client.ownSeat()) != 0);
        // Watching ends when a player drops out; the waits between hands go on.
        if (client.OldFormatLine && !client.terminated()) {
            client.services.dialogs.messageBox("有用户退出，旁观结束！", client.applicationTitle());
            client.Terminate();
        }
    }
}

// Type 22: a notice, after which the client leaves the table.
void OnServerNotice(Client& client, const Packet& packet) {
    const wire::ServerNotice notice = wire::ServerNotice::decode(packet);
    client.net.HandInProgress = false;
    // The hero list is shown unless away popups are off, and the plug-in is stopped before the
    // notice appears.
    BeginTableDrop(client);
    if (!client.away.AwayNoPopups)
        client.scene.Hero.setVisible(true);
    client.services.loop.sleep(kNoticeSleepMs);
    ShutDownPluginOrDefer(client);
    ShowNotice(client, notice.text);
    StopBetweenHands(client);
    client.seating.LeaveAfterHand = true;
    LeaveTable(client);
    DropTable(client);
    EndTableDrop(client);
}

// Type 29: whether the seat is ours again.
void OnReconnectReply(Client& client, const Packet& packet) {
    // Accepted: the table is live again, and an active plug-in gets the connection state with
    // true.
    if (wire::ReconnectReply::decode(packet).accepted) {
        client.net.TableLive = true;
        client.net.Reconnected = true;
        ClearSysmsg(client, 0);
        ClearSysmsg(client, 1);
        AddSysmsg(client, 0, "正在重连服务器，请等待...！");
        if (client.props.active())
            client.props.component->rec_state(kConnectionState, true, 0);
        return;
    }
    // Rejected: the plug-in is shut down, the notice is shown unless the window is minimised, and
    // the client returns to the lobby and ends.
    if (client.props.active())
        ShutDownPropPlugin(client);
    OtherExitForm& notice = client.scene.frmOtherExit;
    if (client.scene.mainForm.windowState() != WindowState::Minimised) {
        notice.Label1.setCaption("重连服务器失败，退出后请重新入座！");
        notice.centreOver(client.scene.mainForm);
        notice.setTopmost(true);
        notice.setVisible(true);
    }
    RestoreLobby(client);
    client.Terminate();
}

} // namespace quillon
