/*
 * Sorts the first n slots of a position's hand into display order in place, moving only card codes
 * while pictures stay in their slots. HandSorter keeps an insertion point, k_. MoveFirst and
 * MoveAll swap matching cards to it and advance it, and the later passes touch only the slots from
 * k_ on, so cards placed earlier keep their order. SortHand runs the passes in a fixed order: five
 * of diamonds, jokers, then jacks and twos by suit order, then the rest grouped by suit and
 * ranked. The hundred-hand and trump-suit adjustments come last.
 */
#include "rules/sort_hand.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillon {

namespace {

using SuitOrder = std::array<std::uint16_t, 4>;

constexpr SuitOrder kDefaultSuitOrder{kSpades, kHearts, kClubs, kDiamonds};

// Once trump is announced its jacks and twos lead their groups; spades lead anyway.
SuitOrder SuitOrderFor(const HandRules& rules) {
    if (!rules.TrumpAnnounced) {
        return kDefaultSuitOrder;
    }
    switch (rules.TrumpSuit) {
    case kDiamonds:
        return {kDiamonds, kSpades, kHearts, kClubs};
    case kClubs:
        return {kClubs, kSpades, kHearts, kDiamonds};
    case kHearts:
        return {kHearts, kSpades, kClubs, kDiamonds};
    default:
        return kDefaultSuitOrder;
    }
}

class HandSorter {
public:
    HandSorter(PositionRecord& record, int n) : slots_(record.slots), n_(n) {}

    // Moves only the first match, so a second copy is left for the later passes.
    void MoveFirst(std::uint16_t suit, int rank) {
        for (int j = k_; j < n_; ++j) {
            if (Matches(j, suit, rank)) {
                MoveToInsertionPoint(j);
                return;
            }
        }
    }

    void MoveAll(std::uint16_t suit, int rank) {
        for (int j = k_; j < n_; ++j) {
            if (Matches(j, suit, rank)) {
                MoveToInsertionPoint(j);
            }
        }
    }

    // Orders the unplaced slots by descending suit flag (spades, hearts, clubs, diamonds). The
    // swaps keep no order within a suit; OrderRanksWithinSuits then sets it, highest rank first.
    void GroupBySuit() {
        for (int i = k_; i < n_; ++i) {
            for (int j = i + 1; j < n_; ++j) {
                if (SuitOf(Code(j)) >= SuitOf(Code(i))) {
                    std::swap(Code(i), Code(j));
                }
            }
        }
    }

    void OrderRanksWithinSuits() {
        for (int i = k_; i < n_; ++i) {
            for (int j = i + 1; j < n_; ++j) {
                if (SuitOf(Code(i)) == SuitOf(Code(j)) && RankOf(Code(i)) < RankOf(Code(j))) {
                    std::swap(Code(i), Code(j));
                }
            }
        }
    }

    // A defender sees the hundred bidder's five as a plain diamond, so it drops to its rank
    // among the diamonds, ahead of the four and three.
    void DropFiveAmongDiamonds() {
        const CardCode five = Code(0);
        // c counts the cards that stay ahead of the five: all but the diamonds ranked five or
        // lower. For example, eight cards ending in the five and a four of diamonds give c = 6.
        // Slots 1..6 shift down one, and the five lands in slot 6, just before the four.
        int c = 0;
        for (int l = 0; l < n_; ++l) {
            if (!(SuitOf(Code(l)) == kDiamonds && RankOf(Code(l)) <= kFive)) {
                ++c;
            }
        }
        for (int l = 0; l < c; ++l) {
            Code(l) = Code(l + 1);
        }
        Code(c) = five;
        // The five has left the placed block at the front.
        --k_;
    }

    // Moves every card of suit found from k_ on to the front of the unplaced slots, keeping their
    // order, by shifting the cards before it back one slot.
    void BringSuitForward(std::uint16_t suit) {
        int front = k_;
        for (int l = k_; l < n_; ++l) {
            if (SuitOf(Code(l)) != suit) {
                continue;
            }
            const CardCode found = Code(l);
            for (int m = l; m > front; --m) {
                Code(m) = Code(m - 1);
            }
            Code(front) = found;
            ++front;
        }
    }

    CardCode& Code(int slot) { return slots_[slot].code; }
    CardCode Code(int slot) const { return slots_[slot].code; }

private:
    bool Matches(int slot, std::uint16_t suit, int rank) const {
        return RankOf(Code(slot)) == rank && SuitOf(Code(slot)) == suit;
    }

    void MoveToInsertionPoint(int slot) {
        std::swap(Code(slot), Code(k_));
        ++k_;
    }

    std::array<CardSlot, kHandSlots>& slots_;
    int n_;
    // Slots before k_ are placed; each move puts a card at k_ and advances it.
    int k_ = 0;
};

} // namespace

void SortHand(PositionRecord& record, const HandRules& rules, int n) {
    // Clamping keeps n inside the slot array, whatever count the caller passes.
    n = std::clamp(n, 0, kHandSlots);
    HandSorter sorter(record, n);
    const SuitOrder order = SuitOrderFor(rules);

    sorter.MoveFirst(kDiamonds, kFive);
    sorter.MoveFirst(kJokerSuit, kBigJoker);
    sorter.MoveFirst(kJokerSuit, kSmallJoker);
    for (const std::uint16_t suit : order) {
        sorter.MoveAll(suit, kJack);
    }
    for (const std::uint16_t suit : order) {
        sorter.MoveAll(suit, kTwo);
    }
    sorter.GroupBySuit();
    sorter.OrderRanksWithinSuits();

    // Slot 0 holds the five only when MoveFirst found one, since k_ starts at zero.
    if (rules.HundredBid && rules.HundredBidder != kLocalPosition && n > 0 &&
        IsFiveOfDiamonds(sorter.Code(0))) {
        sorter.DropFiveAmongDiamonds();
    }
    // Spades already lead the grouped suits, so only another trump suit is moved ahead of them;
    // the move keeps the trump cards' rank order.
    if (rules.TrumpSuit != kNoSuit && rules.TrumpSuit != kSpades) {
        sorter.BringSuitForward(rules.TrumpSuit);
    }
}

void SortHand(PositionRecords& records, const HandRules& rules, Position position, int n) {
    SortHand(records[position], rules, n);
}

} // namespace quillon
