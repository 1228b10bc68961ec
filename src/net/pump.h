#pragma once

#include <cstdint>
#include <span>

namespace quillon {

class Client;

// One tick of `TimerBong`, the 50 ms pump: sends at most one queued packet, dispatches at most
// one received packet and runs the table's periodic duties.
void TimerBongTick(Client& client);
// Whether a tick now would only count: nothing to send, dispatch or time, no login, no lost
// connection to notice and nothing for the prop plug-in. The pump may then skip its ticks.
bool PumpIsQuiet(const Client& client);
// Counts the ticks a quiet pump skipped, as though each had run.
void SkipQuietTicks(Client& client, int ticks);
void StartPump(Client& client);
void StopPump(Client& client);
// The socket's data arrival in game-data mode.
void TakeReceivedBytes(Client& client, std::span<const std::uint8_t> bytes);

} // namespace quillon
