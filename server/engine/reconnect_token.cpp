#include "engine/reconnect_token.h"

#include <openssl/rand.h>

#include <cstring>
#include <stdexcept>

namespace quillon::server {

std::int32_t NewReconnectToken() {
    std::int32_t token = 0;
    while (token == 0) {
        unsigned char bytes[sizeof token];
        if (RAND_bytes(bytes, sizeof bytes) != 1) {
            throw std::runtime_error("no random bytes for a reconnection token");
        }
        std::memcpy(&token, bytes, sizeof token);
    }
    return token;
}

} // namespace quillon::server
