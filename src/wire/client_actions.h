#pragma once

#include "wire/packet.h"

#include <cstdint>
#include <vector>

namespace quillon::wire {

// Type 3 from the client: the banker's trump suit and the identifiers of the buried cards.
struct BuryAction {
    std::uint8_t seat = 0;
    std::uint8_t trump = 0;
    std::vector<std::uint8_t> cardIds;

    static BuryAction decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const BuryAction&) const = default;
};

// Type 7: the identifiers of the played cards.
struct PlayAction {
    std::uint8_t seat = 0;
    std::vector<std::uint8_t> cardIds;

    static PlayAction decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const PlayAction&) const = default;
};

// Type 16 from the client: ready for the next hand, or leaving the table.
struct ReadyOrLeave {
    static constexpr std::uint8_t kLeaving = 0;
    static constexpr std::uint8_t kReady = 1;

    std::uint8_t seat = 0;
    std::uint8_t choice = kLeaving;

    static ReadyOrLeave decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const ReadyOrLeave&) const = default;
};

// Type 24, sent while the keep-alive timer runs.
struct KeepAlive {
    std::uint8_t seat = 0;

    static KeepAlive decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const KeepAlive&) const = default;
};

// Type 45, the plug-in's traffic; the client reads only the item code.
struct PropCommand {
    std::uint16_t itemCode = 0;

    static PropCommand decode(const Packet& packet);
    Packet encode() const;
    bool operator==(const PropCommand&) const = default;
};

} // namespace quillon::wire
