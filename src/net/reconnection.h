#pragma once

#include <cstdint>

namespace quillon {

class Client;

// The hidden reconnection window's countdown and attempts.
struct ReconnectState {
    std::int16_t countdown = 0;
    std::int16_t ReconnectAttempts = 0;
};

// The socket was lost while reconnection is allowed: try again every three seconds.
void StartReconnection(Client& client);
void TimerReconnectTick(Client& client);
void TimerCountTick(Client& client);
// Rewrites the login buffer as the reconnect request with the current stamp and token.
void BuildReconnectRequest(Client& client);

} // namespace quillon
