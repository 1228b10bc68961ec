#pragma once

#include <cstdint>

namespace quillon {

class Client;

// The hidden reconnection window's countdown and attempts.
struct ReconnectState {
    std::int16_t countdown = 0;
    std::int16_t ReconnectAttempts = 0;
    // An attempt through the proxy waits for the proxy while timers run; the ticks that fall
    // into that wait must not start another attempt inside it.
    bool attemptRunning = false;
};

// The socket was lost while reconnection is allowed: try again every three seconds.
void StartReconnection(Client& client);
void TimerReconnectTick(Client& client);
void TimerCountTick(Client& client);
// The stay ended: no further attempts, the reconnection window unloaded.
void EndReconnection(Client& client);
// Rewrites the login buffer as the reconnect request with the current stamp and token.
void BuildReconnectRequest(Client& client);

} // namespace quillon
