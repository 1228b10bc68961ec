#pragma once

#include <bit>
#include <cstdint>

namespace quillon {

// A card as the server sends it: suit flag in the low four bits, rank in bits 8..15, an opaque
// byte 2 that must travel unchanged, and the card identifier in byte 3.
using CardCode = std::int32_t;

inline constexpr std::uint16_t kNoSuit = 0;
inline constexpr std::uint16_t kJokerSuit = 0;
inline constexpr std::uint16_t kDiamonds = 1;
inline constexpr std::uint16_t kClubs = 2;
inline constexpr std::uint16_t kHearts = 4;
inline constexpr std::uint16_t kSpades = 8;

inline constexpr int kLowestRank = 3;
inline constexpr int kFive = 5;
inline constexpr int kTen = 10;
inline constexpr int kJack = 11;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;
inline constexpr int kTwo = 15;
inline constexpr int kSmallJoker = 16;
inline constexpr int kBigJoker = 17;

inline constexpr int kFivePoints = 5;
inline constexpr int kTenPoints = 10;

namespace card_bits {
inline constexpr CardCode kSuitMask = 0x0F;
inline constexpr int kRankShift = 8;
inline constexpr std::uint32_t kByteMask = 0xFF;
inline constexpr int kExtraShift = 16;
inline constexpr int kIdShift = 24;
} // namespace card_bits

// The small questions below are asked in every rule and in every move a bot weighs, so they
// live here, where every caller can inline them.

constexpr std::uint8_t Log2Floor(std::uint16_t value) {
    return value == 0 ? 0 : static_cast<std::uint8_t>(std::bit_width(value) - 1);
}

constexpr std::uint16_t SuitOf(CardCode code) {
    return static_cast<std::uint16_t>(code & card_bits::kSuitMask);
}

constexpr std::uint8_t RankOf(CardCode code) {
    return static_cast<std::uint8_t>((code >> card_bits::kRankShift) & card_bits::kByteMask);
}

constexpr std::uint8_t CardIdOf(CardCode code) {
    return static_cast<std::uint8_t>((static_cast<std::uint32_t>(code) >> card_bits::kIdShift) &
                                     card_bits::kByteMask);
}

// Builds a code; used by the server side and by tests, the client only receives codes.
constexpr CardCode MakeCardCode(std::uint16_t suit, int rank, std::uint8_t extra = 0,
                                std::uint8_t id = 0) {
    using namespace card_bits;
    const std::uint32_t bits = (static_cast<std::uint32_t>(suit) & kSuitMask) |
                               ((static_cast<std::uint32_t>(rank) & kByteMask) << kRankShift) |
                               (static_cast<std::uint32_t>(extra) << kExtraShift) |
                               (static_cast<std::uint32_t>(id) << kIdShift);
    return static_cast<CardCode>(bits);
}

// Same card means same suit and rank; the upper half of the code plays no part.
constexpr bool IsSameCard(CardCode first, CardCode second) {
    return SuitOf(first) == SuitOf(second) && RankOf(first) == RankOf(second);
}

constexpr bool IsFiveOfDiamonds(CardCode code) {
    return RankOf(code) == kFive && SuitOf(code) == kDiamonds;
}

constexpr int CardPoints(CardCode code) {
    switch (RankOf(code)) {
    case kFive:
        return kFivePoints;
    case kTen:
    case kKing:
        return kTenPoints;
    default:
        return 0;
    }
}

int PictureIndexOf(CardCode code);
bool IsCardPictureIndex(int index);

} // namespace quillon
