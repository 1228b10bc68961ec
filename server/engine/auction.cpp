/*
 * Runs a bidding round over the seats: a bid raises the standing highest bid, a pass drops the
 * seat, and advance picks the next seat that has not passed and reports the end.
 */
#include "engine/auction.h"

#include "engine/seats.h"

namespace quillon::server {

Auction::Auction(int firstBidder) : m_toAct(firstBidder) {}

int Auction::minimumBid() const {
    // With no bid and two passes the minimum is 55 + 5·2 = 65; once 70 stands it is 75.
    return m_highest == 0 ? kLowestBid + kBidStep * m_passes : m_highest + kBidStep;
}

bool Auction::isAllowed(int value) const {
    return value >= minimumBid() && value <= kTopBid && value % kBidStep == 0;
}

Auction::Outcome Auction::bid(int value) {
    m_highest = value;
    m_winner = m_toAct;
    if (value == kTopBid) {
        return Outcome::Won;
    }
    return advance();
}

Auction::Outcome Auction::pass() {
    m_passed[static_cast<std::size_t>(m_toAct)] = true;
    ++m_passes;
    if (m_passes == kSeats) {
        return Outcome::AllPassed;
    }
    return advance();
}

Auction::Outcome Auction::advance() {
    int next = NextSeat(m_toAct);
    while (m_passed[static_cast<std::size_t>(next)]) {
        next = NextSeat(next);
    }
    // The auction is won when the only seat left to act is the standing winner.
    if (m_winner == next && m_passes == kSeats - 1) {
        return Outcome::Won;
    }
    m_toAct = next;
    return Outcome::Continue;
}

} // namespace quillon::server
