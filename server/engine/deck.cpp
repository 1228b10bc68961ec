/*
 * Builds the pack with each card's id equal to its position, and shuffles it with the caller's
 * generator.
 */
#include "engine/deck.h"

#include <algorithm>

namespace quillon::server {

Deck OrderedDeck() {
    Deck deck{};
    std::size_t id = 0;
    for (const std::uint16_t suit : {kDiamonds, kClubs, kHearts, kSpades}) {
        for (int rank = kLowestRank; rank <= kTwo; ++rank) {
            deck[id] = MakeCardCode(suit, rank, 0, static_cast<std::uint8_t>(id));
            ++id;
        }
    }
    deck[id] = MakeCardCode(kJokerSuit, kSmallJoker, 0, static_cast<std::uint8_t>(id));
    ++id;
    deck[id] = MakeCardCode(kJokerSuit, kBigJoker, 0, static_cast<std::uint8_t>(id));
    return deck;
}

Deck ShuffledDeck(std::mt19937_64& rng) {
    Deck deck = OrderedDeck();
    // The shuffle moves cards but keeps their ids, so an id still names the same card after the
    // deal.
    std::shuffle(deck.begin(), deck.end(), rng);
    return deck;
}

} // namespace quillon::server
