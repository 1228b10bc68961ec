/*
 * Switches the main window between minimised and normal. Minimising hides the speech bubbles.
 * Restoring resumes them, clears the away state, resets the turn timeout and consecutive timeouts,
 * repositions prop buffs and reopens the pending trump or bid dialog.
 */
#include "table/window_state.h"

#include "actions/bidding.h"
#include "actions/trump_choice.h"
#include "app/client.h"
#include "chat/speech_bubble.h"
#include "lobby/lobby.h"
#include "props/prop_component.h"

namespace quillon {
namespace {

constexpr std::int16_t kRestoredTurnTime = 15;

void MainFormRestored(Client& client) {
    client.scene.mainForm.raise();
    // If MinimizeLobby returns false, the window is raised but the away state, timers and dialogs
    // are left unchanged.
    if (!MinimizeLobby(client))
        return;
    client.away = {};
    client.seating.TimedOutTurnTime = kRestoredTurnTime;
    client.play.consecutiveTimeouts = 0;
    if (client.props.loaded())
        client.props.component->FixBuffPos();
    // A pending trump choice takes precedence over reopening the bid dialog.
    if (client.rules.TrumpChoicePending)
        ShowTrumpDialog(client);
    else if (LocalPlayerBids(client))
        ReopenBidDialog(client);
}

} // namespace

void MainFormResize(Client& client, WindowState state) {
    MainForm& form = client.scene.mainForm;
    // Asking for the current state does nothing, so bubbles and dialogs are not touched twice.
    if (form.windowState() == state)
        return;
    form.setWindowState(state);
    if (state == WindowState::Normal) {
        ResumeSpeechBubbles(client);
        MainFormRestored(client);
    } else {
        HideSpeechBubbles(client);
    }
}

} // namespace quillon
