#pragma once

#include <cstdint>
#include <span>

namespace quillon {

class Client;

// One tick of `TimerBong`, the 50 ms pump: sends at most one queued packet, dispatches at most
// one received packet and runs the table's periodic duties.
void TimerBongTick(Client& client);
void StartPump(Client& client);
void StopPump(Client& client);
// The socket's data arrival in game-data mode.
void TakeReceivedBytes(Client& client, std::span<const std::uint8_t> bytes);

} // namespace quillon
