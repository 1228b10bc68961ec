/*
 * Encodes and decodes the client's action packets: burial, play, ready-or-leave, keep-alive and
 * prop commands. Burial and play share one identifier layout, with a one-byte count at 17 and one
 * identifier per byte from 20. ReadIds and WriteIds handle that layout for both. Each type takes
 * its seat from the packet header, except PropCommand, which sends seat 0.
 */
#include "wire/client_actions.h"

#include "wire/card_field.h"
#include "wire/message_type.h"

#include <algorithm>

namespace quillon::wire {
namespace {

// Burial and play use the same sub-code value; the message type tells them apart.
constexpr std::size_t kCountAt = 17;
constexpr std::uint8_t kBurial = 2;
constexpr std::uint8_t kPlay = 2;

// The count at byte 17 and the identifiers from byte 20, one byte each.
std::vector<std::uint8_t> ReadIds(const PacketReader& in) {
    // The count is capped at the bytes left after offset 20, so a corrupt count cannot read past
    // the packet.
    const std::size_t count = std::min<std::size_t>(in.u8(kCountAt), kPacketSize - kCardsAt);
    std::vector<std::uint8_t> ids(count);
    for (std::size_t i = 0; i < count; ++i)
        ids[i] = in.u8(kCardsAt + i);
    return ids;
}

void WriteIds(PacketWriter& out, const std::vector<std::uint8_t>& ids) {
    out.u8(kCountAt, static_cast<std::uint8_t>(ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i)
        out.u8(kCardsAt + i, ids[i]);
}

} // namespace

// Byte 11 the trump suit, 15 = 2 a burial, 17 the count, 20.. the identifiers.
BuryAction BuryAction::decode(const Packet& packet) {
    const PacketReader in(packet);
    // Decode does not read the sub-code byte; encode always writes kBurial there.
    return {.seat = in.seatFlag(), .trump = in.u8(11), .cardIds = ReadIds(in)};
}

Packet BuryAction::encode() const {
    PacketWriter out(message::BuryAction, seat);
    out.u8(11, trump);
    out.u8(packet_offset::kSubCode, kBurial);
    WriteIds(out, cardIds);
    return out.packet();
}

// Byte 15 = 2 a play, 17 the count, 20.. the identifiers.
PlayAction PlayAction::decode(const Packet& packet) {
    const PacketReader in(packet);
    return {.seat = in.seatFlag(), .cardIds = ReadIds(in)};
}

Packet PlayAction::encode() const {
    PacketWriter out(message::PlayAction, seat);
    out.u8(packet_offset::kSubCode, kPlay);
    WriteIds(out, cardIds);
    return out.packet();
}

// Byte 15 the choice.
ReadyOrLeave ReadyOrLeave::decode(const Packet& packet) {
    const PacketReader in(packet);
    return {.seat = in.seatFlag(), .choice = in.u8(packet_offset::kSubCode)};
}

Packet ReadyOrLeave::encode() const {
    PacketWriter out(message::ReadyOrLeave, seat);
    out.u8(packet_offset::kSubCode, choice);
    return out.packet();
}

// Only the seat.
KeepAlive KeepAlive::decode(const Packet& packet) {
    return {.seat = PacketReader(packet).seatFlag()};
}

Packet KeepAlive::encode() const {
    // A keep-alive is the header alone, with no body fields.
    return MakePacket(message::KeepAlive, seat);
}

// Bytes 8 and 9 the item code, most significant first.
PropCommand PropCommand::decode(const Packet& packet) {
    const PacketReader in(packet);
    // Joins two bytes, high byte first, matching u16be in encode: bytes 0x01 and 0x2C give 300.
    return {.itemCode = static_cast<std::uint16_t>(in.u8(8) << 8 | in.u8(9))};
}

Packet PropCommand::encode() const {
    PacketWriter out(message::PropCommand, 0);
    out.u16be(8, itemCode);
    return out.packet();
}

} // namespace quillon::wire
