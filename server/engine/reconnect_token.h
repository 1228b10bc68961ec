#pragma once

#include <cstdint>

namespace quillon::server {

// A token for coming back to a seat: every bit of the deal's 32-bit field from the system's
// cryptographic generator, never 0, so that nobody can predict it from tokens seen before.
std::int32_t NewReconnectToken();

} // namespace quillon::server
