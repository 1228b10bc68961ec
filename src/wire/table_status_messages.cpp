#include "wire/table_status_messages.h"

#include "wire/message_type.h"

namespace quillon::wire {
namespace {

constexpr std::size_t kNoticeBytes = 200;
constexpr std::uint8_t kYes = 1;

} // namespace

// Byte 6 the seats lacking coins, 11 those that may change room, 13 = 1 the waiting
// animation, 15 the status.
TableStatus TableStatus::decode(const Packet& packet) {
    const PacketReader in(packet);
    return {.seats = in.seatFlag(),
            .mayChangeRoom = in.u8(11),
            .showAnimation = in.u8(13) == kYes,
            .status = in.u8(packet_offset::kSubCode)};
}

Packet TableStatus::encode() const {
    PacketWriter out(message::TableStatus, seats);
    out.u8(11, mayChangeRoom);
    out.u8(13, showAnimation ? kYes : 0);
    out.u8(packet_offset::kSubCode, status);
    return out.packet();
}

// Bytes 16..215 the notice.
ServerNotice ServerNotice::decode(const Packet& packet) {
    return {.text = PacketReader(packet).text(packet_offset::kBody, kNoticeBytes, TextKind::Mixed)};
}

Packet ServerNotice::encode() const {
    PacketWriter out(message::ServerNotice, 0);
    out.text(packet_offset::kBody, kNoticeBytes, text);
    return out.packet();
}

// Byte 15 = 1 the seat is the client's again.
ReconnectReply ReconnectReply::decode(const Packet& packet) {
    return {.accepted = PacketReader(packet).u8(packet_offset::kSubCode) == kYes};
}

Packet ReconnectReply::encode() const {
    PacketWriter out(message::ReconnectReply, 0);
    out.u8(packet_offset::kSubCode, accepted ? kYes : 0);
    return out.packet();
}

} // namespace quillon::wire
