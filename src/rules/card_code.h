#pragma once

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

std::uint8_t Log2Floor(std::uint16_t value);

std::uint16_t SuitOf(CardCode code);
std::uint8_t RankOf(CardCode code);
std::uint8_t CardIdOf(CardCode code);

// Builds a code; used by the server side and by tests, the client only receives codes.
CardCode MakeCardCode(std::uint16_t suit, int rank, std::uint8_t extra = 0, std::uint8_t id = 0);

// Same card means same suit and rank; the upper half of the code plays no part.
bool IsSameCard(CardCode first, CardCode second);
bool IsFiveOfDiamonds(CardCode code);

int PictureIndexOf(CardCode code);
bool IsCardPictureIndex(int index);

int CardPoints(CardCode code);

} // namespace quillon
