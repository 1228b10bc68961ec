#pragma once

#include <array>

namespace quillon::server {

inline constexpr int kLowestBid = 55;
inline constexpr int kBidStep = 5;
inline constexpr int kTopBid = 100;

// Players answer in turn; a pass leaves the auction for this deal.
class Auction {
public:
    enum class Outcome { Continue, Won, AllPassed };

    explicit Auction(int firstBidder);

    int toAct() const { return m_toAct; }
    int highest() const { return m_highest; }
    int winner() const { return m_winner; }
    // While nobody has bid, every pass raises the opening minimum by one step, as the client
    // offers it.
    int minimumBid() const;
    bool isAllowed(int value) const;

    // Both require isAllowed / the seat to act; the caller checks first.
    Outcome bid(int value);
    Outcome pass();

private:
    Outcome advance();

    std::array<bool, 4> m_passed{};
    int m_passes = 0;
    int m_toAct;
    int m_highest = 0;
    int m_winner = -1;
};

} // namespace quillon::server
