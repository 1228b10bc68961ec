#include "rules/sort_strength.h"

namespace quillon {

namespace {

// Bands wide enough that a rank (at most 17) never reaches the next band.
constexpr int kBand = 100;
constexpr int kFiveBand = 10 * kBand;
constexpr int kBigJokerBand = 9 * kBand;
constexpr int kSmallJokerBand = 8 * kBand;
constexpr int kJackBand = 7 * kBand;
constexpr int kTwoBand = 6 * kBand;
constexpr int kTrumpSuitBand = 5 * kBand;

// Plain suits rank spades, hearts, clubs, diamonds, which is the order of their flags.
int PlainSuitOrder(std::uint16_t suit) {
    return Log2Floor(suit) + 1;
}
constexpr int kTrumpGroupOrder = 5;

// The trump suit's jack or two leads its group, then the others in plain suit order.
int GroupOrder(std::uint16_t suit, std::uint16_t trumpSuit) {
    return suit == trumpSuit ? kTrumpGroupOrder : PlainSuitOrder(suit);
}

} // namespace

int SortStrength(CardCode code, std::uint16_t trumpSuit, bool fiveIsTrump) {
    const std::uint16_t suit = SuitOf(code);
    const int rank = RankOf(code);
    if (fiveIsTrump && IsFiveOfDiamonds(code)) {
        return kFiveBand;
    }
    if (suit == kJokerSuit && rank == kBigJoker) {
        return kBigJokerBand;
    }
    if (suit == kJokerSuit && rank == kSmallJoker) {
        return kSmallJokerBand;
    }
    if (rank == kJack) {
        return kJackBand + GroupOrder(suit, trumpSuit);
    }
    if (rank == kTwo) {
        return kTwoBand + GroupOrder(suit, trumpSuit);
    }
    if (trumpSuit != kNoSuit && suit == trumpSuit) {
        return kTrumpSuitBand + rank;
    }
    return kBand * PlainSuitOrder(suit) + rank;
}

} // namespace quillon
