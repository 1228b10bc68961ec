#pragma once

#include "engine/seats.h"
#include "rules/card_code.h"
#include "rules/hand_rules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quillon::server {

// The cards of one hand from the deal to the last trick: who holds what, the burial, the tricks
// and the defenders' points.
class CardPlay {
public:
    struct TrickEnd {
        int winner = 0;
        int points = 0; // point cards in the trick
        bool defendersGain = false;
        bool last = false;
    };

    CardPlay(std::span<const CardCode, kDeckCards> deck, int banker, int bid);

    const std::vector<CardCode>& hand(int seat) const { return m_hands[Index(seat)]; }
    std::span<const CardCode, kBottomCards> bottom() const { return m_bottom; }
    int banker() const { return m_banker; }
    int bid() const { return m_bid; }
    std::uint16_t trump() const { return m_trump; }
    int toPlay() const { return m_toPlay; }
    bool trickOpen() const { return !m_trick.empty(); }
    std::span<const CardCode> trick() const { return m_trick; }
    int defenderPoints() const { return m_defenderPoints; }
    bool bottomCaptured() const { return m_bottomCaptured; }
    bool buried() const { return m_buried; }
    bool over() const { return m_tricksDone == kHandCards; }

    // The banker takes the bottom; called once when the auction is won.
    void giveBottomToBanker();
    // Trump flag 1, 2, 4 or 8 and six distinct cards the banker holds; false leaves all as it was.
    bool bury(std::uint16_t trump, std::span<const std::uint8_t> ids);
    CardCode cardById(int seat, std::uint8_t id) const;
    bool isLegal(int seat, CardCode card) const;
    std::vector<CardCode> legalCards(int seat) const;
    // Requires isLegal for the seat to play; returns the end of the trick when the card closes it.
    std::optional<TrickEnd> play(CardCode card);

private:
    static std::size_t Index(int seat) { return static_cast<std::size_t>(seat); }
    std::optional<int> hundredBidder() const;
    bool mayPlay(int seat) const;
    HandRules rulesFor(int seat) const;

    std::array<std::vector<CardCode>, kSeats> m_hands;
    std::array<CardCode, kBottomCards> m_bottom{};
    std::vector<CardCode> m_trick;
    int m_banker;
    int m_bid;
    std::uint16_t m_trump = 0;
    bool m_buried = false;
    int m_toPlay;
    int m_leader;
    int m_tricksDone = 0;
    int m_defenderPoints = 0;
    bool m_bottomCaptured = false;
};

} // namespace quillon::server
