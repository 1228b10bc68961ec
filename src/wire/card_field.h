#pragma once

#include "rules/card_code.h"
#include "wire/packet.h"

#include <array>
#include <cstddef>

namespace quillon::wire {

// Card codes stand four bytes apart from byte 20 up to the bytes that follow them at 152.
inline constexpr std::size_t kCardsAt = 20;
inline constexpr std::size_t kCardStride = 4;
inline constexpr std::size_t kCardSlots = 33;
using CardField = std::array<CardCode, kCardSlots>;

template <std::size_t N> std::array<CardCode, N> ReadCards(const PacketReader& in, std::size_t at) {
    std::array<CardCode, N> cards{};
    for (std::size_t i = 0; i < N; ++i)
        cards[i] = in.i32le(at + kCardStride * i);
    return cards;
}

template <std::size_t N>
void WriteCards(PacketWriter& out, std::size_t at, const std::array<CardCode, N>& cards) {
    for (std::size_t i = 0; i < N; ++i)
        out.i32le(at + kCardStride * i, cards[i]);
}

} // namespace quillon::wire
