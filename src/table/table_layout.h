#pragma once

namespace quillon {

class Client;

// Places the clock, the play-phase and bid buttons, the card arrays and the message and chat
// lines; run once by the load handler after the seat panels.
void LayoutTableControls(Client& client);

} // namespace quillon
