/*
 * Runs the countdown for a bid, a trump choice or a burial. ShowActionClock sets the clock and
 * enables the ActionCountdown duty, which calls ActionCountdownTick each second. When the clock
 * reaches zero, the tick acts for the local player if that player still owes the action, then
 * hides the clock.
 */
#include "actions/action_countdown.h"

#include "actions/bidding.h"
#include "actions/burying.h"
#include "actions/trump_choice.h"
#include "app/client.h"
#include "table/clock_digits.h"
#include "table/turn_clock.h"

#include <string>

namespace quillon {

void ShowActionClock(Client& client, Position position) {
    PlaceClock(client, position);
    MainForm& form = client.scene.mainForm;
    // Away players get 1 second instead of 20, so the very next tick already acts.
    client.table.ActionClock =
        static_cast<std::int16_t>(client.away.away ? kAwayActionSeconds : kActionSeconds);
    form.Number.setCaption(std::to_string(client.table.ActionClock));
    form.Time_Img.setVisible(true);
    form.Number.setVisible(true);
    client.net.duties.ActionCountdown.enable(client.services.loop.monotonicMs());
}

bool ActionCountdownRunning(const HandRules& rules) {
    return rules.BiddingInProgress || rules.BurialPending || rules.TrumpChoicePending;
}

void ActionCountdownTick(Client& client) {
    std::int16_t& clock = client.table.ActionClock;
    if (clock > 0) {
        TickClock(client, --clock);
        return;
    }
    HandRules& rules = client.rules;
    // Only a pending local action is taken over; otherwise reaching zero just hides the clock.
    if (rules.LocalMustAct) {
        if (rules.BiddingInProgress)
            GiveUp(client);
        if (rules.BurialPending)
            BuryAutomatically(client);
        if (rules.TrumpChoicePending) {
            // The clock stays up: the burial that follows is timed by the next ticks.
            ChooseTrumpAutomatically(client);
            return;
        }
    }
    HideClock(client);
    rules.LocalMustAct = false;
}

} // namespace quillon
