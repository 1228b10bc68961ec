#include "rules/card_code.h"

namespace quillon {

namespace {

constexpr CardCode kSuitMask = 0x0F;
constexpr int kRankShift = 8;
constexpr CardCode kByteMask = 0xFF;
constexpr int kExtraShift = 16;
constexpr int kIdShift = 24;

constexpr int kPicturesPerSuit = 16;
constexpr int kHighestPictureIndex = 127;
constexpr int kPictureRankMask = 0x0F;
constexpr int kPictureSuitShift = 4;

constexpr int kFivePoints = 5;
constexpr int kTenPoints = 10;

// Ranks start at three, so the first columns of a suit's row hold no card; the joker row (1)
// and row 5 do use them.
bool IsRowWithoutLowRanks(int row) {
    switch (row) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
        return true;
    default:
        return false;
    }
}

} // namespace

std::uint8_t Log2Floor(std::uint16_t value) {
    std::uint8_t halvings = 0;
    while (value > 1) {
        value /= 2;
        ++halvings;
    }
    return halvings;
}

std::uint16_t SuitOf(CardCode code) {
    return static_cast<std::uint16_t>(code & kSuitMask);
}

std::uint8_t RankOf(CardCode code) {
    return static_cast<std::uint8_t>((code >> kRankShift) & kByteMask);
}

std::uint8_t CardIdOf(CardCode code) {
    return static_cast<std::uint8_t>((static_cast<std::uint32_t>(code) >> kIdShift) & kByteMask);
}

CardCode MakeCardCode(std::uint16_t suit, int rank, std::uint8_t extra, std::uint8_t id) {
    const std::uint32_t bits = (static_cast<std::uint32_t>(suit) & kSuitMask) |
                               ((static_cast<std::uint32_t>(rank) & kByteMask) << kRankShift) |
                               (static_cast<std::uint32_t>(extra) << kExtraShift) |
                               (static_cast<std::uint32_t>(id) << kIdShift);
    return static_cast<CardCode>(bits);
}

bool IsSameCard(CardCode first, CardCode second) {
    return SuitOf(first) == SuitOf(second) && RankOf(first) == RankOf(second);
}

bool IsFiveOfDiamonds(CardCode code) {
    return RankOf(code) == kFive && SuitOf(code) == kDiamonds;
}

int PictureIndexOf(CardCode code) {
    return kPicturesPerSuit * Log2Floor(SuitOf(code)) + RankOf(code);
}

bool IsCardPictureIndex(int index) {
    if (index < 0 || index > kHighestPictureIndex) {
        return false;
    }
    return !((index & kPictureRankMask) < kLowestRank &&
             IsRowWithoutLowRanks(index >> kPictureSuitShift));
}

int CardPoints(CardCode code) {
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

} // namespace quillon
