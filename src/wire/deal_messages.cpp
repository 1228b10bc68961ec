#include "wire/deal_messages.h"

#include "wire/card_field.h"
#include "wire/message_type.h"

namespace quillon::wire {
namespace {

constexpr std::size_t kTokenAt = 268;

} // namespace

// Byte 8 the card count, bytes 16..63 the twelve cards, bytes 268..271 the token.
Deal Deal::decode(const Packet& packet) {
    const PacketReader in(packet);
    return {.seat = in.seatFlag(),
            .cardCount = in.u8(8),
            .cards = ReadCards<kDealtCards>(in, packet_offset::kBody),
            .token = in.i32le(kTokenAt)};
}

Packet Deal::encode() const {
    PacketWriter out(message::Deal, seat);
    out.u8(8, cardCount);
    WriteCards(out, packet_offset::kBody, cards);
    out.i32le(kTokenAt, token);
    return out.packet();
}

// Byte 11 bid or pass, byte 12 the step, byte 15 the bid.
BidStep BidStep::decode(const Packet& packet) {
    const PacketReader in(packet);
    return {.seat = in.seatFlag(),
            .answer = in.u8(11),
            .step = in.u8(12),
            .bid = in.u8(packet_offset::kSubCode)};
}

Packet BidStep::encode() const {
    PacketWriter out(message::BidStep, seat);
    out.u8(11, answer);
    out.u8(12, step);
    out.u8(packet_offset::kSubCode, bid);
    return out.packet();
}

// Byte 11 the trump suit, byte 15 the kind, bytes 16..39 the six bottom cards.
BankerAndTrump BankerAndTrump::decode(const Packet& packet) {
    const PacketReader in(packet);
    return {.seat = in.seatFlag(),
            .kind = in.u8(packet_offset::kSubCode),
            .trump = in.u8(11),
            .bottom = ReadCards<kBottomCards>(in, packet_offset::kBody)};
}

Packet BankerAndTrump::encode() const {
    PacketWriter out(message::BankerAndTrump, seat);
    out.u8(11, trump);
    out.u8(packet_offset::kSubCode, kind);
    WriteCards(out, packet_offset::kBody, bottom);
    return out.packet();
}

} // namespace quillon::wire
