#include "engine/bot.h"

#include "engine/auction.h"
#include "rules/sort_strength.h"
#include "rules/trick_winner.h"
#include "rules/trump.h"

#include <algorithm>
#include <vector>

namespace quillon::server {

namespace {

constexpr std::array<std::uint16_t, 4> kSuits = {kDiamonds, kClubs, kHearts, kSpades};

bool IsPermanentTrump(CardCode card) {
    const int rank = RankOf(card);
    return rank == kJack || rank >= kTwo || IsFiveOfDiamonds(card);
}

int SuitLength(std::span<const CardCode> hand, std::uint16_t suit) {
    return static_cast<int>(std::count_if(hand.begin(), hand.end(), [suit](CardCode card) {
        return SuitOf(card) == suit && !IsPermanentTrump(card);
    }));
}

// How cheap a card is to give away: point cards and trumps are dear.
int Cost(CardCode card, std::uint16_t trump) {
    return CardPoints(card) * 100 + SortStrength(card, trump, true);
}

// The first of the cheapest cards, each card's cost weighed once.
CardCode Cheapest(std::span<const CardCode> cards, std::uint16_t trump) {
    CardCode best = cards.front();
    int bestCost = Cost(best, trump);
    for (const CardCode card : cards.subspan(1)) {
        if (const int cost = Cost(card, trump); cost < bestCost) {
            best = card;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace

std::uint16_t BotTrump(std::span<const CardCode> hand) {
    // By each suit's place in kSuits, which is the order of their flags; jokers are permanent.
    std::array<int, kSuits.size()> lengths{};
    for (const CardCode card : hand) {
        if (!IsPermanentTrump(card)) {
            ++lengths[Log2Floor(SuitOf(card))];
        }
    }
    return kSuits[static_cast<std::size_t>(
        std::distance(lengths.begin(), std::max_element(lengths.begin(), lengths.end())))];
}

std::optional<int> BotBid(std::span<const CardCode> hand, int minimum) {
    const int permanent =
        static_cast<int>(std::count_if(hand.begin(), hand.end(), IsPermanentTrump));
    const int longest = SuitLength(hand, BotTrump(hand));
    // Roughly one step per trump beyond an average holding.
    const int strength = permanent + longest;
    const int wanted = kLowestBid + kBidStep * std::max(0, strength - 5);
    if (wanted < minimum || minimum > kTopBid) {
        return std::nullopt;
    }
    return std::min(minimum, kTopBid);
}

std::array<std::uint8_t, kBottomCards> BotBurial(std::span<const CardCode> hand,
                                                 std::uint16_t trump) {
    std::vector<CardCode> cards(hand.begin(), hand.end());
    std::sort(cards.begin(), cards.end(), [trump](CardCode a, CardCode b) {
        const bool trumpA = IsTrumpWithFive(a, trump);
        const bool trumpB = IsTrumpWithFive(b, trump);
        if (trumpA != trumpB) {
            return trumpB;
        }
        return Cost(a, trump) < Cost(b, trump);
    });
    std::array<std::uint8_t, kBottomCards> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ids[i] = CardIdOf(cards[i]);
    }
    return ids;
}

CardCode BotPlay(const CardPlay& play) {
    const int seat = play.toPlay();
    const std::vector<CardCode> legal = play.legalCards(seat);
    const std::uint16_t trump = play.trump();
    const auto trick = play.trick();
    if (trick.empty()) {
        // Lead cheaply: an expensive lead only feeds the other side.
        return Cheapest(legal, trump);
    }
    const int leader = (seat - static_cast<int>(trick.size()) + kSeats) % kSeats;
    const auto winnerWith = [&](std::optional<CardCode> mine) {
        // Seats still to come are filled with the lead, which can never beat it.
        std::array<CardCode, kTrickCards> cards{};
        std::fill(cards.begin(), cards.end(), trick.front());
        std::copy(trick.begin(), trick.end(), cards.begin());
        if (mine) {
            cards[trick.size()] = *mine;
        }
        std::optional<int> hundred;
        if (play.bid() == kTopBid) {
            hundred = (play.banker() - leader + kSeats) % kSeats;
        }
        return (leader + TrickWinnerIndex(cards, trump, hundred)) % kSeats;
    };
    if (SameSide(winnerWith(std::nullopt), seat, play.banker())) {
        // The partner holds the trick: give it points.
        return *std::max_element(legal.begin(), legal.end(), [](CardCode a, CardCode b) {
            return CardPoints(a) < CardPoints(b);
        });
    }
    std::vector<CardCode> winning;
    std::copy_if(legal.begin(), legal.end(), std::back_inserter(winning),
                 [&](CardCode card) { return winnerWith(card) == seat; });
    const auto& choices = winning.empty() ? legal : winning;
    return Cheapest(choices, trump);
}

} // namespace quillon::server
