#include "app/client.h"
#include "protocol/handlers.h"

namespace quillon {

// Type 9, four per hand: one settlement each.
void OnHandResult(Client& client, const Packet&) {
    NetState& net = client.net;
    if (!net.HoldPlayerLeft) {
        // Until the next deal departures wait in the ring and the special prop packets are
        // kept back.
        for (HeldPropPacket& slot : net.heldProp)
            slot = HeldPropPacket{.packet = {}, .armed = true, .captured = false};
        net.HoldPlayerLeft = true;
    }
    client.table.DealCount = 0;
    net.duties.TurnClock.disable();
}

} // namespace quillon
