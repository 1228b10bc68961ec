/*
 * Converts the prop messages between structs and packets. The stock message holds two counts, the
 * used-item message holds a two-byte item code, and the scores message holds four 60-byte seat
 * blocks, each with a chest flag, an amount and two texts.
 */
#include "wire/prop_messages.h"

#include "wire/message_type.h"

namespace quillon::wire {
namespace {

constexpr std::size_t kItemCode = 8;
constexpr std::size_t kDoubleCards = 16;
constexpr std::size_t kAmulets = 17;
constexpr std::size_t kFirstSeat = 16;
constexpr std::size_t kSeatBytes = 60;
constexpr std::size_t kChest = 0;
constexpr std::size_t kAmount = 1;
constexpr std::size_t kLabel = 5;
constexpr std::size_t kLabelBytes = 16;
constexpr std::size_t kExtra = 21;
constexpr std::size_t kExtraBytes = 39;

} // namespace

PropStock PropStock::decode(const Packet& packet) {
    const PacketReader in(packet);
    return {.seat = in.seatFlag(), .doubleCards = in.u8(kDoubleCards), .amulets = in.u8(kAmulets)};
}

Packet PropStock::encode() const {
    PacketWriter out(message::PropMessage, seat);
    out.u8(kDoubleCards, doubleCards);
    out.u8(kAmulets, amulets);
    return out.packet();
}

PropUsed PropUsed::decode(const Packet& packet) {
    const PacketReader in(packet);
    // The code is put together by hand, most significant byte first, to mirror u16be in encode;
    // PacketReader's u16le reads the other byte order.
    return {.seat = in.seatFlag(),
            .itemCode = static_cast<std::uint16_t>(in.u8(kItemCode) << 8 | in.u8(kItemCode + 1))};
}

Packet PropUsed::encode() const {
    PacketWriter out(message::PropItem, seat);
    out.u16be(kItemCode, itemCode);
    return out.packet();
}

PropScores PropScores::decode(const Packet& packet) {
    const PacketReader in(packet);
    PropScores scores;
    for (std::size_t i = 0; i < kSeats; ++i) {
        // Seat i starts at 16 + 60 i, so seat 3 starts at 196 and ends at byte 255, within the
        // packet.
        const std::size_t at = kFirstSeat + kSeatBytes * i;
        // Only a byte of exactly 1 reads as a chest.
        scores.seats[i] = {.chest = in.u8(at + kChest) == 1,
                           .amount = in.i32le(at + kAmount),
                           .label = in.text(at + kLabel, kLabelBytes, TextKind::Mixed),
                           .extra = in.text(at + kExtra, kExtraBytes, TextKind::Mixed)};
    }
    return scores;
}

Packet PropScores::encode() const {
    PacketWriter out(message::PropScores, 0);
    for (std::size_t i = 0; i < kSeats; ++i) {
        const std::size_t at = kFirstSeat + kSeatBytes * i;
        out.u8(at + kChest, seats[i].chest ? 1 : 0);
        out.i32le(at + kAmount, seats[i].amount);
        // Each text is written one byte short of its field, so the last byte of the field stays 0.
        // The label and the extra lines then end inside their own fields.
        out.text(at + kLabel, kLabelBytes - 1, seats[i].label);
        out.text(at + kExtra, kExtraBytes - 1, seats[i].extra);
    }
    return out.packet();
}

} // namespace quillon::wire
