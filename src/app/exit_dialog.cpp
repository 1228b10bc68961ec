/*
 * Drives the exit dialog and the notice window that asks whether to leave; RegisterExitInput
 * routes their buttons and the dialog's Esc key to the handlers here. Confirming leaves in a set
 * order: props are updated, the server is told while the socket is up, the table is cleared, and
 * control goes back to the lobby or the client ends. The notice window either does the same
 * clearing at once or only marks the player to leave after the hand.
 */
#include "app/exit_dialog.h"

#include "app/client.h"
#include "app/leave_table.h"
#include "lobby/lobby.h"
#include "platform/socket.h"
#include "props/prop_component.h"
#include "table/table_reset.h"

namespace quillon {
namespace {

constexpr int kPropUpdateWaitMs = 250;
constexpr int kEscKey = 27;
constexpr int kConfirmPicture = 0;
constexpr int kCancelPicture = 2;

void SetDialogButtons(Client& client, Control& confirm, Control& cancel) {
    const auto& pictures = client.table.pictures.dialogButtons;
    confirm.setPicture(pictures[kConfirmPicture]);
    cancel.setPicture(pictures[kCancelPicture]);
}

// Back to the lobby when it is there; a client without its lobby has nothing left to do.
void HandBackToLobby(Client& client) {
    if (!LobbyExists(client)) {
        client.Terminate();
        return;
    }
    client.scene.mainForm.setWindowState(WindowState::Minimised);
    RestoreLobby(client);
}

// Same order GiveUpTable uses once the lobby is back: the stay is cleared before the position
// records and the table are reset.
void ClearTable(Client& client) {
    ReturnToLobby(client);
    ResetPositionRecords(client);
    ResetTable(client);
}

// Only a left-button click runs the action; the array index the router passes is ignored, so these
// handlers suit single controls.
template <void (*Action)(Client&)> void OnClick(Client& client, int, const PointerEvent& event) {
    if (event.action == PointerAction::Click && event.button == MouseButton::Left)
        Action(client);
}

void CloseExitDialog(Client& client) {
    client.scene.frmExit.setLoaded(false);
}

// The dialog takes the focus when it opens, so the Esc that opened it must close it here.
void ExitDialogKey(Client& client, int keyCode, int) {
    if (keyCode == kEscKey)
        CloseExitDialog(client);
}

} // namespace

void ToggleExitDialog(Client& client) {
    ExitForm& dialog = client.scene.frmExit;
    if (dialog.visible()) {
        dialog.setVisible(false);
        return;
    }
    SetDialogButtons(client, dialog.pbCloseMe, dialog.pbCancel);
    // The warning shows only while a hand is in progress and the launch line was of the newer
    // form.
    dialog.lblWarning.setVisible(client.net.HandInProgress && !client.OldFormatLine);
    dialog.centreOver(client.scene.mainForm);
    dialog.setOpacity(200);
    dialog.setVisible(true);
}

void ExitConfirmed(Client& client) {
    if (client.props.loaded()) {
        client.props.component->UpdataMyProp(false);
        client.services.loop.wait(kPropUpdateWaitMs);
    }
    client.net.HandInProgress = false;
    // Without a live connection the server is not told and the disconnect duty is left as it is.
    if (client.services.socket.isConnected()) {
        client.net.duties.Disconnect_Flag.disable();
        LeaveTable(client);
    }
    MainForm& form = client.scene.mainForm;
    for (Control* control : {&form.Time_Img, &form.Number, &form.Img_KouPai})
        control->setVisible(false);
    ClearTable(client);
    HandBackToLobby(client);
    // HandBackToLobby ends the client when there is no lobby; the forms are then left untouched.
    if (client.terminated())
        return;
    CloseExitDialog(client);
    client.scene.kpzsbd.setLoaded(false);
    client.scene.qkdp.setLoaded(false);
}

void NoticeAccepted(Client& client) {
    ClearTable(client);
    client.scene.frmOtherExit.setLoaded(false);
    HandBackToLobby(client);
}

void NoticeDeclined(Client& client) {
    // Only marks the player to leave after the hand; the table and the connection are kept.
    client.seating.LeaveAfterHand = true;
    client.scene.frmOtherExit.setLoaded(false);
}

void RegisterExitInput(InputRouter& input) {
    input.onPointer("frmExit", "pbCloseMe", OnClick<ExitConfirmed>);
    input.onPointer("frmExit", "pbCancel", OnClick<CloseExitDialog>);
    input.onKey("frmExit", ExitDialogKey);
    input.onPointer("frmOtherExit", "imgOK", OnClick<NoticeAccepted>);
    input.onPointer("frmOtherExit", "imgCancel", OnClick<NoticeDeclined>);
}

} // namespace quillon
