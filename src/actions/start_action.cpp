/*
 * Handles the start button. It marks the local player ready, disables the button, resets the table
 * once per hand, and then either queues a ready packet or leaves for the lobby. The seat change
 * runs last, after the packet has been queued.
 */
#include "actions/start_action.h"

#include "actions/action_buttons.h"
#include "actions/random_seat_change.h"
#include "app/client.h"
#include "app/leave_table.h"
#include "lobby/lobby.h"
#include "net/pump.h"
#include "net/send_queue.h"
#include "table/table_reset.h"
#include "wire/client_actions.h"

namespace quillon {
namespace {

// Shows the local OK mark, stops the continue clock and hides its picture and number.
void ShowReady(Client& client) {
    MainForm& form = client.scene.mainForm;
    form.OK[kLocalPosition].setVisible(true);
    form.OK[kLocalPosition].bringToFront();
    client.net.duties.ContinueClock.disable();
    form.Time_Img.setVisible(false);
    form.Number.setVisible(false);
}

void ResetForNextHand(Client& client) {
    ResetTable(client);
    client.rules.Reset();
    client.net.resetRings();
    // Marks the reset as done, so a second start in the same hand skips it.
    client.table.TableResetDone = true;
}

// The player asked to leave once the hand was over. Returns whether the client still runs.
bool LeaveForLobby(Client& client) {
    client.seating.LeaveAfterHand = false;
    StopPump(client);
    if (client.scene.frmOtherExit.visible())
        client.scene.frmOtherExit.setLoaded(false);
    // Clearing the flag makes the next start at a table reset again.
    client.table.TableResetDone = false;
    ReturnToLobby(client);
    ResetPositionRecords(client);
    ResetTable(client);
    // With no lobby left to return to, the client ends and the caller must stop at once.
    if (!LobbyExists(client)) {
        client.Terminate();
        return false;
    }
    client.scene.mainForm.setWindowState(WindowState::Minimised);
    return RestoreLobby(client);
}

} // namespace

void StartAction(Client& client) {
    Control& button = client.scene.mainForm.AnNiu[kStartButton];
    // A disabled button makes a repeated press do nothing; the press below disables it.
    if (!button.enabled())
        return;
    client.table.TableEntered = false;
    SetActionButtonPicture(client, kStartButton, kStartButtonWaitingPicture);
    ShowReady(client);
    button.setEnabled(false);
    if (!client.table.TableResetDone)
        ResetForNextHand(client);
    if (client.seating.LeaveAfterHand && !LeaveForLobby(client))
        return;
    Packet packet{};
    // A ready packet is encoded only while no hand is in progress.
    if (!client.net.HandInProgress) {
        packet = wire::ReadyOrLeave{.seat = client.ownSeat(), .choice = wire::ReadyOrLeave::kReady}
                     .encode();
    }
    QueuePacket(client, packet);
    RunPendingSeatChange(client);
}

} // namespace quillon
