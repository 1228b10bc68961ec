/*
 * Keeps each seat's prop stock of double cards and amulets, plus whether each is armed for the
 * current hand. seated resets a seat and reports its stock. use spends one item and arms it.
 * settle turns the hand's settlement into prop scores, may add a treasure chest for winners, and
 * disarms every seat, so arming lasts exactly one hand.
 */
#include "engine/table_props.h"

#include "engine/seats.h"
#include "wire/client_actions.h"

#include <algorithm>
#include <limits>

namespace quillon::server {
namespace {

// A chest never raises either item count past this cap.
constexpr std::uint8_t kMostItems = 9;
// A winner finds a chest one hand in two; one chest in four also holds an item.
constexpr int kChestOdds = 2;
constexpr int kItemOdds = 4;
// A chest pays baseStake times a stake count drawn from 5 to 20; with baseStake 10 that is 50 to
// 200 coins.
constexpr int kFewestStakes = 5;
constexpr int kMostStakes = 20;
constexpr const char* kChestLabel = "宝箱奖励";

// Narrows to int32 by saturating instead of wrapping, so 3000000000 becomes 2147483647.
std::int32_t Clamped(std::int64_t amount) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace

Packet TableProps::seated(int seat) {
    SeatProps& entry = m_seats[static_cast<std::size_t>(seat)];
    // Reseating discards any armed flags and restores the starting stock of both items.
    entry = SeatProps{};
    entry.stock = {
        .seat = FlagOfSeat(seat), .doubleCards = kStartingStock, .amulets = kStartingStock};
    return entry.stock.encode();
}

Packet TableProps::stock(int seat) const {
    return m_seats[static_cast<std::size_t>(seat)].stock.encode();
}

std::optional<Packet> TableProps::use(int seat, const Packet& command) {
    SeatProps& entry = m_seats[static_cast<std::size_t>(seat)];
    const std::uint16_t item = wire::PropCommand::decode(command).itemCode;
    std::uint8_t* count = nullptr;
    bool* armed = nullptr;
    if (item == wire::kDoubleCard) {
        count = &entry.stock.doubleCards;
        armed = &entry.doubleArmed;
    } else if (item == wire::kAmulet) {
        count = &entry.stock.amulets;
        armed = &entry.amuletArmed;
    }
    // An unknown item code leaves count null, and the null test short-circuits before armed is
    // read. An empty stock or an already armed item is logged and yields no packet.
    if (count == nullptr || *count == 0 || *armed) {
        m_context.log("ignored prop " + std::to_string(item) + " from seat " +
                      std::to_string(seat));
        return std::nullopt;
    }
    --*count;
    *armed = true;
    return wire::PropUsed{.seat = FlagOfSeat(seat), .itemCode = item}.encode();
}

wire::PropScores::Seat TableProps::openChest(SeatProps& seat, std::int64_t baseStake) {
    auto& rng = m_context.rng();
    wire::PropScores::Seat chest{.chest = true, .label = kChestLabel};
    const auto stakes = std::uniform_int_distribution<int>(kFewestStakes, kMostStakes)(rng);
    chest.amount = Clamped(baseStake * stakes);
    // One chest in kItemOdds holds an item of either kind with even odds. At the cap the chest
    // still pays coins but carries no extra text.
    if (std::uniform_int_distribution<int>(1, kItemOdds)(rng) == 1) {
        const bool card = std::uniform_int_distribution<int>(0, 1)(rng) == 0;
        std::uint8_t& count = card ? seat.stock.doubleCards : seat.stock.amulets;
        if (count < kMostItems) {
            ++count;
            chest.extra = card ? "获得双倍卡" : "获得护身符";
        }
    }
    return chest;
}

wire::PropScores TableProps::settle(const Settlement& result) {
    wire::PropScores scores;
    for (int seat = 0; seat < kSeats; ++seat) {
        SeatProps& entry = m_seats[static_cast<std::size_t>(seat)];
        const SeatSettlement& outcome = result.seats[static_cast<std::size_t>(seat)];
        wire::PropScores::Seat score;
        if (outcome.won && std::uniform_int_distribution<int>(1, kChestOdds)(m_context.rng()) == 1)
            score = openChest(entry, m_context.options().baseStake);
        std::int64_t amount = score.amount;
        // A double card adds the hand's score once more on a win. An amulet adds half of it on a
        // loss, truncated, so a score of 15 adds 7.
        if (entry.doubleArmed && outcome.won)
            amount += outcome.score;
        if (entry.amuletArmed && !outcome.won)
            amount += outcome.score / 2;
        score.amount = Clamped(amount);
        // Armed items are spent whether or not they paid out this hand.
        entry.doubleArmed = false;
        entry.amuletArmed = false;
        scores.seats[static_cast<std::size_t>(seat)] = score;
    }
    return scores;
}

} // namespace quillon::server
