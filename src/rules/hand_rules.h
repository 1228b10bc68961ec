#pragma once

#include "rules/card_code.h"
#include "rules/seat.h"

#include <cstdint>

namespace quillon {

inline constexpr int kHundredBid = 100;

// What the rules need to know about the hand in progress, seen from the local player.
// Positions are screen positions, so 0 always means the local player.
struct HandRules {
    std::uint16_t TrumpSuit = kNoSuit;
    bool TrumpAnnounced = false;
    std::int16_t HighestBid = 0;
    bool HundredBid = false;
    Position HundredBidder = kNoPosition;
    Position Banker = kNoPosition;
    CardCode LedCard = 0;
    bool HundredFiveLed = false;
    Position TrickLeader = kNoPosition;
    Position TrickWinner = kNoPosition;
    // False while the local player is to lead, true while a trick is under way.
    bool Following = false;
    bool MyTurn = false;
    bool BiddingInProgress = false;
    bool LocalMustAct = false;
    bool TrumpChoicePending = false;
    bool BurialPending = false;
    bool BurialPhase = false;

    void Reset() { *this = HandRules{}; }
};

} // namespace quillon
