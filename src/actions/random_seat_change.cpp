/*
 * Runs a random-seat table's seat change in three steps. ArmSeatChange marks the mode and a
 * pending change. RunPendingSeatChange, called after the ready, clears every seat and starts the
 * shuffle animation. EndSeatChange closes the change once the new seats arrive.
 */
#include "actions/random_seat_change.h"

#include "app/client.h"
#include "table/web_panels.h"

namespace quillon {

void ArmSeatChange(Client& client) {
    client.randomSeating.RandomSeatMode = true;
    client.randomSeating.SeatChangePending = true;
}

void RunPendingSeatChange(Client& client) {
    RandomSeating& seating = client.randomSeating;
    if (!seating.RandomSeatMode || !seating.SeatChangePending)
        return;
    // The next player descriptions name every seat afresh, the local one first.
    for (PositionRecord& record : client.custom)
        record.seat = 0;
    MainForm& form = client.scene.mainForm;
    for (Control* control : {&form.ImgShuffle, &form.LblShuffle}) {
        control->setVisible(true);
        control->bringToFront();
    }
    client.TimerShuffle->setEnabled(true);
    ShowSeatChangePanel(client);
    client.shuffle.textIndex = 0;
    form.LblShuffle.setCaption(client.shuffle.captions[0]);
    // With the pending flag cleared, further calls do nothing until the change is armed again;
    // ChangingSeats stays set until EndSeatChange.
    seating.SeatChangePending = false;
    seating.ChangingSeats = true;
}

void EndSeatChange(Client& client) {
    client.randomSeating.ChangingSeats = false;
}

} // namespace quillon
