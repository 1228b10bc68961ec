#pragma once

#include "wire/packet.h"

namespace quillon {

class Client;

// Takes the server stamp, runs the handler of the packet's type, and hands plug-in traffic
// and types the client does not handle to the prop plug-in.
void DispatchPacket(Client& client, const Packet& packet);

} // namespace quillon
