#include "engine/reconnect_token.h"

#include <sys/random.h>

#include <stdexcept>

namespace quillon::server {

// Straight from the kernel: a few bytes per deal cost a system call, far less than a draw from
// OpenSSL's generator, and they come from the same kind of source.
std::int32_t NewReconnectToken() {
    std::int32_t token = 0;
    while (token == 0) {
        if (::getrandom(&token, sizeof token, 0) != static_cast<ssize_t>(sizeof token)) {
            throw std::runtime_error("no random bytes for a reconnection token");
        }
    }
    return token;
}

} // namespace quillon::server
