#pragma once

#include "wire/packet.h"

#include <cstdint>
#include <string>

namespace quillon::wire {

// Type 18 from the client. The account and password are code-page bytes, one per character.
struct Login {
    static constexpr std::size_t kAccountBytes = 16;
    static constexpr std::size_t kPasswordBytes = 228;

    std::string account;
    std::string password;

    static Login decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const Login&) const = default;
};

// Type 28: the login again, with the token the last deal handed out.
struct Reconnect {
    Login login;
    std::int32_t token = 0;

    static Reconnect decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const Reconnect&) const = default;
};

} // namespace quillon::wire
