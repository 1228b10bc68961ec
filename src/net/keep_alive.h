#pragma once

namespace quillon {

class Client;

// `TimerKeepAlive`: one keep-alive packet every five seconds.
void KeepAliveTick(Client& client);
// The pump's check, every 100 ms, that the socket is still connected.
void DisconnectTest(Client& client);
// Counts Receive runs without a packet during a hand and gives up on a silent server.
void SilenceWatchdog(Client& client);

} // namespace quillon
