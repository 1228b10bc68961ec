/*
 * Counts down after a hand, one call per tick of the ContinueClock duty, and then readies the
 * player for the next hand.
 */
#include "net/continue_clock.h"

#include "actions/action_buttons.h"
#include "actions/random_seat_change.h"
#include "app/client.h"
#include "net/send_queue.h"
#include "table/clock_digits.h"
#include "table/table_reset.h"
#include "wire/client_actions.h"

namespace quillon {

void ContinueClockTick(Client& client) {
    std::int16_t& count = client.table.TurnTime;
    // With TurnTime 3, three ticks show 2, 1 and 0. The fourth tick finds 0, hides the clock,
    // resets the table unless TableResetDone is set, queues the ready packet and stops the duty.
    if (count >= 1) {
        if (--count >= 0)
            TickClock(client, count);
        return;
    }
    HideClock(client);
    MainForm& form = client.scene.mainForm;
    if (!client.table.TableResetDone) {
        SetActionButtonPicture(client, kStartButton, kStartButtonWaitingPicture);
        form.AnNiu[kStartButton].setEnabled(false);
        ResetTable(client);
        client.rules.Reset();
        // Only the send ring: a packet already received, say the next player's details, is
        // still to be dispatched.
        client.net.SendRing.reset();
        client.table.TableResetDone = true;
    }
    QueuePacket(client,
                wire::ReadyOrLeave{.seat = client.ownSeat(), .choice = wire::ReadyOrLeave::kReady}
                    .encode());
    RunPendingSeatChange(client);
    client.net.duties.ContinueClock.disable();
}

} // namespace quillon
