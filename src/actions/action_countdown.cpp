#include "actions/action_countdown.h"

#include "actions/bidding.h"
#include "actions/burying.h"
#include "actions/trump_choice.h"
#include "app/client.h"
#include "table/turn_clock.h"

#include <string>

namespace quillon {
namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr int kWarningSeconds = 6;

void HideClock(Client& client) {
    client.scene.mainForm.Time_Img.setVisible(false);
    client.scene.mainForm.Number.setVisible(false);
}

} // namespace

void ShowActionClock(Client& client, Position position) {
    PlaceClock(client, position);
    MainForm& form = client.scene.mainForm;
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
        --clock;
        Control& digits = client.scene.mainForm.Number;
        digits.setCaption(std::to_string(clock));
        digits.setForeColor(clock < kWarningSeconds ? kRed : kGreen);
        return;
    }
    HandRules& rules = client.rules;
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
