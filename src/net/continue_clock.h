#pragma once

namespace quillon {

class Client;

// Once a second between hands: counts down to the next hand, then readies the player.
void ContinueClockTick(Client& client);

} // namespace quillon
