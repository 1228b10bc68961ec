/*
 * Runs one hand of card play. The constructor deals the deck in blocks, one per seat, and sets the
 * bottom aside. The banker then takes the bottom and buries six cards, and no card can be played
 * before that burial succeeds. Legality checks build a per-seat HandRules from the trump, the bid
 * and the open trick, then ask the rule helpers. play() lays the card. On a full trick it scores
 * the trick for the defenders and hands both the lead and the turn to the winner.
 */
#include "engine/card_play.h"

#include "engine/auction.h"
#include "rules/hand_rules.h"
#include "rules/play_validation.h"
#include "rules/trick_winner.h"

#include <algorithm>
#include <numeric>

namespace quillon::server {

namespace {

int PointsOf(std::span<const CardCode> cards) {
    return std::accumulate(cards.begin(), cards.end(), 0,
                           [](int sum, CardCode card) { return sum + CardPoints(card); });
}

bool IsSuitFlag(std::uint16_t suit) {
    return suit == kDiamonds || suit == kClubs || suit == kHearts || suit == kSpades;
}

} // namespace

// Seat s gets deck cards [s*kHandCards, (s+1)*kHandCards), and the bottom is the last kBottomCards
// of the deck. Turn and lead both start with the banker.
CardPlay::CardPlay(std::span<const CardCode, kDeckCards> deck, int banker, int bid)
    : m_banker(banker), m_bid(bid), m_toPlay(banker), m_leader(banker) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto first = deck.begin() + seat * kHandCards;
        m_hands[Index(seat)].assign(first, first + kHandCards);
    }
    std::copy(deck.end() - kBottomCards, deck.end(), m_bottom.begin());
}

void CardPlay::giveBottomToBanker() {
    auto& hand = m_hands[Index(m_banker)];
    hand.insert(hand.end(), m_bottom.begin(), m_bottom.end());
}

// Linear search of the seat's hand. It returns 0 when no held card has this id, and bury and
// isLegal take 0 to mean no card.
CardCode CardPlay::cardById(int seat, std::uint8_t id) const {
    for (const CardCode card : m_hands[Index(seat)]) {
        if (CardIdOf(card) == id) {
            return card;
        }
    }
    return 0;
}

// Every check runs before anything is changed, so a false return leaves hand, bottom and trump as
// they were.
bool CardPlay::bury(std::uint16_t trump, std::span<const std::uint8_t> ids) {
    if (m_buried || !IsSuitFlag(trump) || ids.size() != kBottomCards) {
        return false;
    }
    std::array<CardCode, kBottomCards> cards{};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        cards[i] = cardById(m_banker, ids[i]);
        // Counting each id rejects duplicates: ids {5, 5, ...} give a count of 2 for id 5.
        const bool repeated = std::count(ids.begin(), ids.end(), ids[i]) != 1;
        if (cards[i] == 0 || repeated) {
            return false;
        }
    }
    auto& hand = m_hands[Index(m_banker)];
    std::erase_if(hand, [&cards](CardCode card) {
        return std::find(cards.begin(), cards.end(), card) != cards.end();
    });
    // The buried cards replace the dealt bottom, so the last-trick bonus scores the banker's
    // choice.
    m_bottom = cards;
    m_trump = trump;
    m_buried = true;
    return true;
}

std::optional<int> CardPlay::hundredBidder() const {
    // Only a bid of kTopBid makes the banker the hundred bidder.
    if (m_bid != kTopBid) {
        return std::nullopt;
    }
    return m_banker;
}

HandRules CardPlay::rulesFor(int seat) const {
    HandRules rules;
    rules.TrumpSuit = m_trump;
    rules.TrumpAnnounced = true;
    rules.HighestBid = static_cast<std::int16_t>(m_bid);
    const auto hundred = hundredBidder();
    rules.HundredBid = hundred.has_value();
    // Positions are seen from the player: 0 is the player, 1 stands for anybody else.
    rules.HundredBidder = hundred ? (*hundred == seat ? 0 : 1) : kNoPosition;
    // While leading there is no led card, and 0 stands for none.
    const CardCode led = m_trick.empty() ? 0 : m_trick.front();
    rules.HundredFiveLed = hundred && m_leader == *hundred && IsFiveOfDiamonds(led);
    rules.LedCard = led;
    rules.Following = !m_trick.empty();
    return rules;
}

bool CardPlay::mayPlay(int seat) const {
    return m_buried && !over() && seat == m_toPlay;
}

bool CardPlay::isLegal(int seat, CardCode card) const {
    if (!mayPlay(seat) || card == 0) {
        return false;
    }
    HandRules rules = rulesFor(seat);
    return IsLegalFollow(m_hands[Index(seat)], card, rules.LedCard, rules, m_trick.empty());
}

std::vector<CardCode> CardPlay::legalCards(int seat) const {
    if (!mayPlay(seat)) {
        return {};
    }
    const std::vector<CardCode>& hand = m_hands[Index(seat)];
    // A leader may play any card held.
    if (m_trick.empty()) {
        return hand;
    }
    const HandRules rules = rulesFor(seat);
    return FollowingCards(hand, rules.LedCard, rules);
}

std::optional<CardPlay::TrickEnd> CardPlay::play(CardCode card) {
    std::erase(m_hands[Index(m_toPlay)], card);
    m_trick.push_back(card);
    // Until kTrickCards are down, the turn just passes to the next seat.
    if (m_trick.size() < kTrickCards) {
        m_toPlay = NextSeat(m_toPlay);
        return std::nullopt;
    }
    std::optional<int> hundredIndex;
    if (const auto hundred = hundredBidder()) {
        // Converts the bidder's seat to its place in the trick, counted from the leader. With
        // kSeats 4, bidder seat 1 and leader 3, (1 - 3 + 4) % 4 = 2.
        hundredIndex = (*hundred - m_leader + kSeats) % kSeats;
    }
    const std::span<const CardCode, kTrickCards> cards(m_trick.data(), kTrickCards);
    const int winnerIndex = TrickWinnerIndex(cards, m_trump, hundredIndex);
    TrickEnd end;
    // Maps the winner's place in the trick back to a seat, the reverse of the conversion above.
    end.winner = (m_leader + winnerIndex) % kSeats;
    end.points = PointsOf(m_trick);
    ++m_tricksDone;
    // Counted after the increment, so the trick that makes kHandCards done is the last.
    end.last = over();
    const bool defenderWins = end.winner != m_banker;
    // Tricks the banker wins add nothing. Only defender-won tricks score.
    int gained = defenderWins ? end.points : 0;
    if (end.last && defenderWins) {
        // Taking the last trick captures the bottom: its points count double.
        m_bottomCaptured = true;
        gained += 2 * PointsOf(m_bottom);
    }
    m_defenderPoints += gained;
    // False when the defenders won a trick worth no points.
    end.defendersGain = gained > 0;
    m_trick.clear();
    // The winner leads the next trick and plays first.
    m_leader = end.winner;
    m_toPlay = end.winner;
    return end;
}

} // namespace quillon::server
