#include "wire/play_notice.h"

#include "wire/message_type.h"

namespace quillon::wire {

// Byte 6 the player, 11 the next player, 15 the trick state, 17 the card count, 20..151 the
// cards, 152 the defenders' gain, 153 their points, 154 the turn time.
PlayNotice PlayNotice::decode(const Packet& packet) {
    const PacketReader in(packet);
    return {.player = in.seatFlag(),
            .next = in.u8(11),
            .trickState = in.u8(packet_offset::kSubCode),
            .cardCount = in.u8(17),
            .cards = ReadCards<kCardSlots>(in, kCardsAt),
            .defendersGain = in.u8(152),
            .defenderPoints = in.u8(153),
            .turnSeconds = in.u8(154)};
}

Packet PlayNotice::encode() const {
    PacketWriter out(message::PlayNotice, player);
    out.u8(11, next);
    out.u8(packet_offset::kSubCode, trickState);
    out.u8(17, cardCount);
    WriteCards(out, kCardsAt, cards);
    out.u8(152, defendersGain);
    out.u8(153, defenderPoints);
    out.u8(154, turnSeconds);
    return out.packet();
}

} // namespace quillon::wire
