#pragma once

#include "rules/seat.h"

namespace quillon {

class Client;
struct HandRules;

// Seconds for a bid, the trump choice or the burial.
inline constexpr int kActionSeconds = 20;
// In the away state every countdown runs out almost at once.
inline constexpr int kAwayActionSeconds = 1;

// Puts the clock beside position `position` and starts it from the full time.
void ShowActionClock(Client& client, Position position);
// Whether a bid, a trump choice or a burial is awaited, so the countdown runs.
bool ActionCountdownRunning(const HandRules& rules);
// Once a second: counts down, and when the time is up acts for the local player.
void ActionCountdownTick(Client& client);

} // namespace quillon
