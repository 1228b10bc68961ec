#include "protocol/handlers.h"

namespace quillon {

// Type 6: a player's card, the next player, points won.
void OnPlayNotice(Client&, const Packet&) {}

} // namespace quillon
