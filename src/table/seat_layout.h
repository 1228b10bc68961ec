#pragma once

namespace quillon {

class Client;

// Places the four seat panels, the action buttons, the markers and the location strip; run
// once by the load handler when the scale is known.
void LayoutSeatPanels(Client& client);

} // namespace quillon
