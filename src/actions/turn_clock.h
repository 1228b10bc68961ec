#pragma once

namespace quillon {

class Client;

// The play turn's countdown, a clocked duty of the pump.
void StartTurnClock(Client& client);
// Stops the countdown and hides its digits and clock.
void StopTurnClock(Client& client);
// Once a second while running: counts down, and at zero plays for the local player.
void TurnClockTick(Client& client);

} // namespace quillon
