#pragma once

#include "wire/packet.h"

#include <cstdint>
#include <string>

namespace quillon::wire {

// Type 16, the table between hands.
struct TableStatus {
    static constexpr std::uint8_t kWaitingForHand = 0;
    static constexpr std::uint8_t kWaitingOver = 1;
    // This status and above: the players of `seats` lack coins.
    static constexpr std::uint8_t kLackOfCoins = 3;
    // While waiting: the table draws its seats at random between hands.
    static constexpr std::uint8_t kRandomSeating = 1;

    // The seats lacking coins, one bit each.
    std::uint8_t seats = 0;
    // Lacking coins: the seats that may change room. Waiting: 1 = seats are drawn at random.
    std::uint8_t mayChangeRoom = 0;
    bool showAnimation = false;
    std::uint8_t status = 0;

    static TableStatus decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const TableStatus&) const = default;
};

// Type 22, a notice after which the client leaves the table.
struct ServerNotice {
    std::string text;

    static ServerNotice decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const ServerNotice&) const = default;
};

// Type 29, the answer to a reconnect request.
struct ReconnectReply {
    bool accepted = false;

    static ReconnectReply decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const ReconnectReply&) const = default;
};

} // namespace quillon::wire
