/*
 * Handles the table's keys and the boss key. TableKey sends Esc to the exit dialog and F1 to
 * PressBossKey, then feeds every key to the Alt+C latch. PressBossKey marks the player away,
 * unloads the open windows and minimises both the table and the lobby. With away set,
 * ShowActionClock starts each countdown at one second.
 */
#include "actions/boss_key.h"

#include "app/client.h"
#include "app/exit_dialog.h"
#include "lobby/lobby.h"
#include "props/prop_component.h"

#include <cmath>

namespace quillon {
namespace {

constexpr int kEscKey = 27;
constexpr int kF1Key = 112;
constexpr int kAltKeyCode = 18;
constexpr int kCKey = 67;
constexpr std::int32_t kBankClosed = 2;
// Where Alt+C puts the chat window, as shares of the main window.
constexpr double kChatTop = 0.66;
constexpr double kChatLeft = 0.3;

void HideWindows(Client& client, BossKeySource source) {
    Scene& scene = client.scene;
    Form* const windows[] = {&scene.Information, &scene.Talk, &scene.huifu, &scene.VosSet,
                             &scene.frmExit,     &scene.Hero, &scene.score};
    for (Form* form : windows)
        form->setLoaded(false);
    // Only the Table source also unloads ChuPai, qkdp and kpzsbd.
    if (source != BossKeySource::Table)
        return;
    Form* const notices[] = {&scene.ChuPai, &scene.qkdp, &scene.kpzsbd};
    for (Form* form : notices)
        form->setLoaded(false);
}

void EscapeKey(Client& client) {
    if (client.props.loaded())
        client.props.component->setbankstate(kBankClosed);
    ToggleExitDialog(client);
}

void OpenChatWindow(Client& client) {
    const MainForm& main = client.scene.mainForm;
    Form& talk = client.scene.Talk;
    talk.setTopmost(true);
    // setGeometry then overrides the centred position: on an 800 by 600 main window, the chat
    // window goes to 240, 396.
    talk.centreOver(main);
    talk.setGeometry(static_cast<int>(std::nearbyint(main.width() * kChatLeft)),
                     static_cast<int>(std::nearbyint(main.height() * kChatTop)), talk.width(),
                     talk.height());
    talk.setVisible(true);
}

// Alt and C in either order open the chat window; any other key breaks the pair.
void LatchChatKeys(Client& client, int keyCode) {
    TableState& table = client.table;
    if (keyCode == kAltKeyCode) {
        table.AltLatched = true;
    } else if (keyCode == kCKey) {
        table.CLatched = true;
    } else {
        table.AltLatched = false;
        table.CLatched = false;
    }
    // Alt then C, or C then Alt, opens the window. Alt, X, C does not, because X clears both
    // latches.
    if (table.AltLatched && table.CLatched) {
        table.AltLatched = false;
        table.CLatched = false;
        OpenChatWindow(client);
    }
}

void TableKey(Client& client, int keyCode, int) {
    if (keyCode == kEscKey)
        EscapeKey(client);
    else if (keyCode == kF1Key)
        PressBossKey(client, BossKeySource::Table);
    // Esc and F1 also reach the latch, so they clear it.
    LatchChatKeys(client, keyCode);
}

} // namespace

void PressBossKey(Client& client, BossKeySource source) {
    client.away.away = true;
    client.seating.TimedOutTurnTime = 0;
    // The Other source only sets away; the two further flags stop popups and the counting of
    // timed-out turns.
    if (source != BossKeySource::Other) {
        client.away.AwayNoPopups = true;
        client.away.AwayNoCount = true;
    }
    HideWindows(client, source);
    if (client.props.loaded())
        client.props.component->SetKeyDown(kF1Key);
    client.scene.mainForm.setWindowState(WindowState::Minimised);
    MinimizeLobby(client);
}

void RegisterTableKeys(InputRouter& input) {
    input.onKey("MainForm", TableKey);
}

} // namespace quillon
