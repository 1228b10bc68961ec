#include "rules/card_code.h"

namespace quillon {

namespace {

constexpr int kPicturesPerSuit = 16;
constexpr int kHighestPictureIndex = 127;
constexpr int kPictureRankMask = 0x0F;
constexpr int kPictureSuitShift = 4;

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

} // namespace quillon
