#pragma once

#include "engine/table_context.h"
#include "wire/packet.h"

#include <array>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quillon::server {

// The table's chat: which seats hear a line, whether a speaker is talking too fast, and the
// bots' small talk. A line is never trusted: its speaker is the seat it came from, whatever
// it claims, its addressee must be seated, its phrase must exist, and it is cut to the
// client's length.
class ChatRelay {
public:
    // Lines a connection may say at once, and how often it earns one more.
    static constexpr int kBurst = 3;
    static constexpr Millis kRefillMs = 800;

    struct Delivery {
        std::vector<int> seats;
        Packet packet{};
    };

    explicit ChatRelay(std::uint64_t seed) : m_rng(seed) {}

    // A chat line from `seat`: public lines go to everybody, the speaker included; private
    // ones to the speaker and the addressee only. Nothing when the line is refused.
    std::optional<Delivery> relay(int seat, ConnId conn, const Packet& packet, Millis now,
                                  const std::array<bool, 4>& seated);
    // Now and then a bot says a stock phrase; `names` of the seats, `bots` which are bots.
    std::optional<Delivery> botSmallTalk(const std::array<std::string, 4>& names,
                                         const std::array<bool, 4>& bots);
    void forget(ConnId conn) { m_allowance.erase(conn); }

private:
    struct Allowance {
        double lines = kBurst;
        Millis at = 0;
    };
    bool takeLine(ConnId conn, Millis now);

    std::map<ConnId, Allowance> m_allowance;
    std::mt19937_64 m_rng;
};

} // namespace quillon::server
