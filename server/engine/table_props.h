#pragma once

#include "engine/settlement.h"
#include "engine/table_context.h"
#include "wire/prop_messages.h"

#include <array>
#include <optional>

namespace quillon::server {

// The prop game of one table, played when the server runs with props: every seat holds double
// cards (a won hand pays twice) and amulets (a lost hand costs half), and a winner may find a
// treasure chest of coins, sometimes with an item in it.
class TableProps {
public:
    static constexpr std::uint8_t kStartingStock = 2;

    explicit TableProps(TableContext& context) : m_context(context) {}

    bool enabled() const { return m_context.options().props; }
    // A player takes the seat with a fresh stock; what to tell them.
    Packet seated(int seat);
    Packet stock(int seat) const;
    // A prop command from the seat: the notice for the table when the item was theirs to use.
    std::optional<Packet> use(int seat, const Packet& command);
    // Each seat's chest and prop amount for the settled hand; the armed items are spent.
    wire::PropScores settle(const Settlement& result);

private:
    struct SeatProps {
        wire::PropStock stock{};
        bool doubleArmed = false;
        bool amuletArmed = false;
    };

    wire::PropScores::Seat openChest(SeatProps& seat, std::int64_t baseStake);

    TableContext& m_context;
    std::array<SeatProps, kSeats> m_seats{};
};

} // namespace quillon::server
