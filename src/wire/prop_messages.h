#pragma once

#include "wire/packet.h"

#include <array>
#include <cstdint>
#include <string>

namespace quillon::wire {

// The prop game of our server and plug-in. The client only forwards these messages.

// Item codes a plug-in sends in a prop command (type 45, bytes 8..9) and the server names in
// its notices. Both are used between hands, so the client keeps them for the next deal.
inline constexpr std::uint16_t kDoubleCard = 3088;
inline constexpr std::uint16_t kAmulet = 3089;

// Type 44 to one player: what they hold. Byte 6 their seat flag, byte 16 double cards, byte 17
// amulets.
struct PropStock {
    std::uint8_t seat = 0;
    std::uint8_t doubleCards = 0;
    std::uint8_t amulets = 0;

    static PropStock decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const PropStock&) const = default;
};

// Type 45 to every player: a player used an item. Byte 6 their seat flag, bytes 8..9 the item
// code, most significant first.
struct PropUsed {
    std::uint8_t seat = 0;
    std::uint16_t itemCode = 0;

    static PropUsed decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const PropUsed&) const = default;
};

// Type 46 to every player, before the hand's settlement: each seat's prop result, seat i at
// 16 + 60 i: a chest flag, the prop amount (32-bit, least significant first), a label of 16
// bytes and extra lines of 39 bytes ('|'-joined), both text of the code page.
struct PropScores {
    static constexpr std::size_t kSeats = 4;
    struct Seat {
        bool chest = false;
        std::int32_t amount = 0;
        std::string label;
        std::string extra;
        bool operator==(const Seat&) const = default;
    };
    std::array<Seat, kSeats> seats{};

    static PropScores decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const PropScores&) const = default;
};

} // namespace quillon::wire
