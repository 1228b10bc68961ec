/*
 * Encodes and decodes two message kinds at fixed byte offsets in a packet. ChatLine round-trips a
 * chat line or plug-in message. CoinsDelta covers two message types: the receiver's own coins and
 * another player's, the latter with an account key. Each decode reads exactly the fields its
 * encode writes.
 */
#include "wire/chat_coin_messages.h"

#include "wire/message_type.h"

namespace quillon::wire {
namespace {

constexpr std::size_t kChatBytes = 200;
constexpr std::size_t kAccountKeyBytes = 17;

} // namespace

bool ChatLine::forPlugin() const {
    // Only two exact mark values count as plug-in traffic; any other value is an ordinary chat
    // line.
    return lengthMark == kPluginChatMarkFull || lengthMark == kPluginChatMarkShort;
}

// Byte 6 the speaker, 9 the phrase list, 10 the phrase, 11 the addressee, 13 and 15 the voice
// file parts, 16..215 the line, 236..239 the length mark (most significant first).
ChatLine ChatLine::decode(const Packet& packet) {
    const PacketReader in(packet);
    // The speaker is taken from the header's seat field, and the voice number shares the sub-code
    // byte at offset 15.
    return {.speaker = in.seatFlag(),
            .phraseList = in.u8(9),
            .phrase = in.u8(10),
            .target = in.u8(11),
            .voiceLetter = in.u8(13),
            .voiceNumber = in.u8(packet_offset::kSubCode),
            .text = in.text(packet_offset::kBody, kChatBytes, TextKind::Mixed),
            .lengthMark = in.i32be(kChatLengthMarkOffset)};
}

Packet ChatLine::encode() const {
    PacketWriter out(message::ChatLine, speaker);
    out.u8(9, phraseList);
    out.u8(10, phrase);
    out.u8(11, target);
    out.u8(13, voiceLetter);
    out.u8(packet_offset::kSubCode, voiceNumber);
    out.text(packet_offset::kBody, kChatBytes, text);
    out.i32be(kChatLengthMarkOffset, lengthMark);
    return out.packet();
}

// Byte 16 the sign (not 0: subtract), 17..24 the amount, 25..41 the account key.
CoinsDelta CoinsDelta::decode(const Packet& packet) {
    const PacketReader in(packet);
    // The message type alone decides own; an own delta gets an empty account key, and encode
    // writes none.
    const bool own = in.type() == message::OwnCoinsDelta;
    return {.own = own,
            .subtract = in.u8(packet_offset::kBody) != 0,
            .amount = in.u64le(17),
            .accountKey = own ? std::string{} : in.text(25, kAccountKeyBytes, TextKind::Mixed)};
}

Packet CoinsDelta::encode() const {
    // Coin deltas carry seat 0 in the header.
    PacketWriter out(own ? message::OwnCoinsDelta : message::CoinsDelta, 0);
    out.u8(packet_offset::kBody, subtract ? 1 : 0);
    out.u64le(17, amount);
    if (!own)
        out.text(25, kAccountKeyBytes, accountKey);
    return out.packet();
}

} // namespace quillon::wire
