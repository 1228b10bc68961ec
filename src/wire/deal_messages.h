#pragma once

#include "rules/card_code.h"
#include "wire/packet.h"

#include <array>
#include <cstdint>

namespace quillon::wire {

inline constexpr std::size_t kDealtCards = 12;
inline constexpr std::size_t kBottomCards = 6;

// Type 1, a new hand: the receiver's cards and the token for reconnecting.
struct Deal {
    std::uint8_t seat = 0;
    // 12 for a full deal.
    std::uint8_t cardCount = 0;
    std::array<CardCode, kDealtCards> cards{};
    std::int32_t token = 0;

    static Deal decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const Deal&) const = default;
};

// Type 2: from the server, a player is to bid or has bid or passed; from the client, its own
// bid or pass, always as an answer.
struct BidStep {
    static constexpr std::uint8_t kToBid = 1;
    static constexpr std::uint8_t kAnswered = 2;
    static constexpr std::uint8_t kPassed = 1;
    static constexpr std::uint8_t kBidMade = 2;

    std::uint8_t seat = 0;
    std::uint8_t answer = 0;
    std::uint8_t step = 0;
    std::uint8_t bid = 0;

    static BidStep decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const BidStep&) const = default;
};

// Type 3 from the server: the banker with the bottom cards, or the trump suit.
struct BankerAndTrump {
    static constexpr std::uint8_t kBankerNamed = 1;
    static constexpr std::uint8_t kTrumpAnnounced = 2;

    std::uint8_t seat = 0;
    std::uint8_t kind = 0;
    std::uint8_t trump = 0;
    std::array<CardCode, kBottomCards> bottom{};

    static BankerAndTrump decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const BankerAndTrump&) const = default;
};

} // namespace quillon::wire
