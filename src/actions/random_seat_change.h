#pragma once

namespace quillon {

class Client;

// A table that draws its seats anew between hands.
struct RandomSeating {
    // The waiting status said the table seats its players at random.
    bool RandomSeatMode = false;
    // The next ready starts a seat change.
    bool SeatChangePending = false;
    // From the ready until the server has told every player their new seat.
    bool ChangingSeats = false;
};

// The waiting status of a random-seat table: the coming ready changes seats.
void ArmSeatChange(Client& client);
// Run after the ready has been queued: when a change is pending, forgets every seat and shows
// the shuffle animation with its page until the new seats arrive.
void RunPendingSeatChange(Client& client);
// The new seats have come (the first player description after the change).
void EndSeatChange(Client& client);

} // namespace quillon
