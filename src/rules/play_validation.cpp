/*
 * Decides whether the local player's selected single card may be played against the led card.
 * Candidates sorts the lead once into one of four kinds and then says, slot by slot, whether a
 * card of the hand is one the player owes. A play is legal when the hand owes nothing or the
 * selected card matches an owed card by suit and rank. CanFollowWith and FollowingCards share that
 * test. CheckPlay runs the single-card check before CanFollowWith, whose success clears
 * HundredFiveLed.
 */
#include "rules/play_validation.h"

#include "rules/trump.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>

namespace quillon {

namespace {

constexpr std::ptrdiff_t kNoSlot = -1;

// Jacks, twos and jokers (rank >= kTwo) belong to the trumps, so they are never plain cards of
// their printed suit.
bool IsPlainCardOfSuit(CardCode code, std::uint16_t suit) {
    const int rank = RankOf(code);
    return SuitOf(code) == suit && rank < kTwo && rank != kJack;
}

// Slot of the first five of diamonds in the hand, or kNoSlot when there is none.
std::ptrdiff_t FirstFiveOfDiamonds(std::span<const CardCode> hand) {
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        if (IsFiveOfDiamonds(hand[slot])) {
            return static_cast<std::ptrdiff_t>(slot);
        }
    }
    return kNoSlot;
}

// Which cards of the hand answer the led card; the player must play one of them if any.
class Candidates {
public:
    Candidates(std::span<const CardCode> hand, CardCode led, const HandRules& rules)
        : hand_(hand), ledSuit_(SuitOf(led)), trump_(rules.TrumpSuit), kind_(KindFor(led, rules)) {
        // When a plain suit is led outside the five-as-plain case, the five's slot is found once
        // here and then left out in Includes.
        if (kind_ == Kind::SuitWithoutFive) {
            excludedSlot_ = FirstFiveOfDiamonds(hand);
        }
    }

    bool Includes(std::size_t slot) const {
        const CardCode code = hand_[slot];
        switch (kind_) {
        case Kind::TrumpsWithFive:
            return IsTrumpWithFive(code, trump_);
        case Kind::TrumpsWithoutFive:
            return IsTrumpWithoutFive(code, trump_);
        case Kind::SuitWithoutFive:
            return static_cast<std::ptrdiff_t>(slot) != excludedSlot_ &&
                   IsPlainCardOfSuit(code, ledSuit_);
        case Kind::Suit:
            return IsPlainCardOfSuit(code, ledSuit_);
        }
        // Reached only if kind_ holds a value outside the enum.
        return false;
    }

private:
    enum class Kind { TrumpsWithFive, TrumpsWithoutFive, SuitWithoutFive, Suit };

    // In a hundred hand the five is a trump only for the bidder, and once the bidder has led
    // it everybody owes a trump.
    static Kind KindFor(CardCode led, const HandRules& rules) {
        // Outside a hundred hand the five is a trump. In a hundred hand after the bidder's five
        // has been led, everyone owes trumps without the five. Otherwise a trump lead asks the
        // bidder for trumps including the five and others for trumps without it. A plain lead asks
        // the bidder for the suit without the five, and others for the suit with it.
        const bool localBidsHundred = rules.HundredBidder == kLocalPosition;
        if (!rules.HundredBid) {
            return IsTrumpWithFive(led, rules.TrumpSuit) ? Kind::TrumpsWithFive
                                                         : Kind::SuitWithoutFive;
        }
        if (rules.HundredFiveLed) {
            return Kind::TrumpsWithoutFive;
        }
        if (IsTrumpWithoutFive(led, rules.TrumpSuit)) {
            return localBidsHundred ? Kind::TrumpsWithFive : Kind::TrumpsWithoutFive;
        }
        return localBidsHundred ? Kind::SuitWithoutFive : Kind::Suit;
    }

    std::span<const CardCode> hand_;
    std::uint16_t ledSuit_;
    std::uint16_t trump_;
    Kind kind_;
    // Stays kNoSlot unless the kind is SuitWithoutFive and the hand holds a five of diamonds.
    std::ptrdiff_t excludedSlot_ = kNoSlot;
};

} // namespace

bool IsSingleCard(std::span<const CardCode> selected, std::vector<CardCode>& playCards) {
    if (selected.size() != 1) {
        return false;
    }
    playCards.assign(selected.begin(), selected.end());
    return true;
}

bool CanFollowWith(std::span<const CardCode> hand, CardCode selected, CardCode led,
                   HandRules& rules) {
    const Candidates candidates(hand, led, rules);
    bool anyCandidate = false;
    bool matched = false;
    // Stops at the first owed card that matches; a zero code can make anyCandidate true but never
    // matches.
    for (std::size_t slot = 0; slot < hand.size() && !matched; ++slot) {
        if (!candidates.Includes(slot)) {
            continue;
        }
        anyCandidate = true;
        matched = hand[slot] != 0 && IsSameCard(hand[slot], selected);
    }
    // Legal when nothing in hand is owed, so any card may be discarded, or when the selected card
    // is owed. For example, with hearts led and two hearts held, only a heart passes.
    const bool legal = !anyCandidate || matched;
    if (legal) {
        rules.HundredFiveLed = false;
    }
    return legal;
}

bool CanFollowWith(const PositionRecord& hand, CardCode selected, CardCode led, HandRules& rules) {
    std::array<CardCode, kHandSlots> codes{};
    // The count is clamped to 0..kHandSlots, so a bad count neither reads past the slots nor gives
    // a negative span size.
    const std::size_t count = static_cast<std::size_t>(std::clamp<int>(hand.count, 0, kHandSlots));
    for (std::size_t slot = 0; slot < count; ++slot) {
        codes[slot] = hand.slots[slot].code;
    }
    return CanFollowWith(std::span<const CardCode>(codes.data(), count), selected, led, rules);
}

std::vector<CardCode> FollowingCards(std::span<const CardCode> hand, CardCode led,
                                     const HandRules& rules) {
    // Both copies of a card answer alike, so the answering cards are kept by suit and rank.
    const auto key = [](CardCode card) {
        // Rank goes in the high bits and suit in the low four: the ten of hearts gives 10 << 4 | 4
        // = 164. Any rank up to 255 keeps keys below 4096.
        return static_cast<std::size_t>(RankOf(card)) << 4 | SuitOf(card);
    };
    const Candidates candidates(hand, led, rules);
    std::bitset<std::size_t{1} << 12> answering;
    bool anyCandidate = false;
    for (std::size_t slot = 0; slot < hand.size(); ++slot) {
        if (!candidates.Includes(slot))
            continue;
        anyCandidate = true;
        // Zero codes are owed but never marked, matching CanFollowWith, where a zero never
        // matches.
        if (hand[slot] != 0)
            answering.set(key(hand[slot]));
    }
    std::vector<CardCode> following;
    for (const CardCode card : hand) {
        // With nothing owed, every card of the hand follows, zero codes included.
        if (!anyCandidate || answering.test(key(card)))
            following.push_back(card);
    }
    return following;
}

PlayCheck CheckPlay(std::span<const CardCode> selected, const PositionRecord& hand,
                    HandRules& rules, std::vector<CardCode>& playCards) {
    // An empty selection is reported apart from a wrong one; more than one card is simply illegal.
    if (selected.empty()) {
        return PlayCheck::NothingSelected;
    }
    if (!IsSingleCard(selected, playCards)) {
        return PlayCheck::Illegal;
    }
    // Evaluated even when leading, for its effect on HundredFiveLed.
    const bool follows = CanFollowWith(hand, selected.front(), rules.LedCard, rules);
    // When leading (Following false), any single card is legal.
    return follows || !rules.Following ? PlayCheck::Legal : PlayCheck::Illegal;
}

} // namespace quillon
