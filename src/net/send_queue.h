#pragma once

#include "wire/packet.h"

namespace quillon {

class Client;

// Stamps an outgoing packet and appends it to the send ring; the pump sends it.
void QueuePacket(Client& client, Packet packet);

} // namespace quillon
