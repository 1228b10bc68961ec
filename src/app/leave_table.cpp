/*
 * Takes the client off a table in steps that callers combine: LeaveTable tells the server,
 * ReturnToLobby tears down the connection and every trace of the stay, and ResetPositionRecords
 * empties the position records. GiveUpTable runs the last two and ResetTable only after the lobby
 * is back, in the order ClearTable in the exit dialog also uses. LeaveTable and ReturnToLobby both
 * stop every duty, the pump and the keep-alive timer first.
 */
#include "app/leave_table.h"

#include "actions/action_buttons.h"
#include "app/client.h"
#include "chat/chat_window.h"
#include "lobby/lobby.h"
#include "net/pump.h"
#include "net/reconnection.h"
#include "platform/process.h"
#include "platform/socket.h"
#include "props/prop_plugin.h"
#include "protocol/sysmsg.h"
#include "records/record_windows.h"
#include "table/clock_digits.h"
#include "table/shuffle_wait.h"
#include "table/table_reset.h"
#include "wire/client_actions.h"

#include <cstdio>

namespace quillon {
namespace {

constexpr int kLeaveWaitMs = 400;
constexpr int kLeaveWaitAfterReconnectMs = 800;
constexpr int kKeepAliveIntervalMs = 5000;
constexpr int kSocketCloseWaitMs = 10;
constexpr int kSocketCloseLimitMs = 2000;

void StopTableTimers(Client& client) {
    client.net.duties.disableAll();
    StopPump(client);
    client.TimerKeepAlive->setEnabled(false);
}

void HidePointCards(MainForm& form) {
    for (Control* card : form.img_DeFen)
        card->setVisible(false);
}

} // namespace

void LeaveTable(Client& client) {
    // The notice is encoded before anything is stopped, from the seat the client holds at that
    // moment.
    const Packet notice =
        wire::ReadyOrLeave{.seat = client.ownSeat(), .choice = wire::ReadyOrLeave::kLeaving}
            .encode();
    StopTableTimers(client);
    client.net.duties.Disconnect_Flag.counter = 0;
    // The notice is written only on a live socket; the wait, 800 ms after a reconnection and 400
    // ms otherwise, runs either way.
    if (client.services.socket.isConnected())
        client.services.socket.write(notice);
    client.services.loop.wait(client.net.Reconnected ? kLeaveWaitAfterReconnectMs : kLeaveWaitMs);
    client.net.g_bCanRecon = false;
    StopShuffleWait(client);
    client.scene.mainForm.WebBrowser2.setVisible(false);
}

void ReturnToLobby(Client& client) {
    client.net.HandInProgress = false;
    StopTableTimers(client);
    client.TimerKeepAlive->setInterval(kKeepAliveIntervalMs);
    client.net.HoldPlayerLeft = false;
    EndReconnection(client);
    // Timed-out turns count again at the next table, even before the window is restored.
    client.away.AwayNoCount = false;

    ClearSysmsg(client, 0);
    ClearSysmsg(client, 1);
    ClearTalk(client);
    client.services.socket.close();
    client.net.LoginPending = false;
    // Polls every 10 ms for the socket to report closed, for at most 2000 ms, that is at most 200
    // waits; a socket still open after that is left as it is.
    for (int waited = 0; client.services.socket.isConnected() && waited < kSocketCloseLimitMs;
         waited += kSocketCloseWaitMs)
        client.services.loop.wait(kSocketCloseWaitMs);

    MainForm& form = client.scene.mainForm;
    for (std::size_t p = 0; p < kPositionCount; ++p) {
        form.Tou[p].setPicture(Control::kNoPicture);
        form.Nid[p].setCaption({});
        form.Cash[p].setCaption({});
        form.Level[p].setCaption({});
        form.Speak[p].setVisible(false);
        form.OK[p].setVisible(false);
        client.custom[p].name.clear();
        client.custom[p].seat = 0;
        client.users[p] = UserRecord{};
        client.seating.names[p].clear();
    }
    for (std::size_t i = 0; i < form.btnJiaofen.size(); ++i)
        form.btnJiaofen[i].setVisible(false);
    ClearStayRecords(client);
    // The result of remove is not checked, so a missing file changes nothing.
    std::remove((client.services.process.programFolder() + "/info.cv").c_str());
    TellPluginStayEnded(client);

    HidePointCards(form);
    HideClock(client);
    // The next stay starts on an empty table, without the last hand's trump.
    form.Ima_ZHS1.setVisible(false);
    form.setWindowState(WindowState::Minimised);
    Form* const dialogs[] = {&client.scene.frmOtherExit, &client.scene.frmExit,
                             &client.scene.frmzhuse, &client.scene.frmSpeakScore};
    for (Form* window : dialogs)
        window->setLoaded(false);
    SetActionButtonPicture(client, kStartButton, kStartButtonReadyPicture);
    // Set back to true, as PrepareTable does at start-up, ready for the next table.
    client.table.TableEntered = true;
}

void ResetPositionRecords(Client& client) {
    client.custom = PositionRecords{};
}

bool GiveUpTable(Client& client) {
    client.scene.mainForm.setWindowState(WindowState::Minimised);
    // The minimise happens before the lobby check, so a false return still leaves the window
    // minimised.
    if (!RestoreLobby(client))
        return false;
    ReturnToLobby(client);
    ResetPositionRecords(client);
    ResetTable(client);
    return true;
}

} // namespace quillon
