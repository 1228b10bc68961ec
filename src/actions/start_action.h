#pragma once

namespace quillon {

class Client;

// The start button: declares the player ready for the next hand, or leaves for the lobby when
// the player asked to go after this hand.
void StartAction(Client& client);

} // namespace quillon
