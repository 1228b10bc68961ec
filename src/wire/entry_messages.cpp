/*
 * Converts the login reply, the per-player table info, and the leave and ready notices between
 * their structs and fixed-size packets. Each decode reads the same offsets its encode writes,
 * through PacketReader and PacketWriter, so an offset outside the packet reads as 0 and a write
 * past the end is dropped. UserInfo also derives two values from its own fields: the described
 * seat from the low byte of the seat word, and a name cut to the 16 bytes the leave and ready
 * messages carry. In anti-cheat rooms the leave message shifts the name's first byte by one, and
 * decode and encode undo and apply that shift.
 */
#include "wire/entry_messages.h"

#include "platform/codepage.h"
#include "wire/message_type.h"

#include <cmath>

namespace quillon::wire {
namespace {

constexpr std::size_t kNameBytes = 16;
constexpr std::size_t kWebAddressBytes = 100;
constexpr std::uint8_t kYes = 1;
constexpr double kByteValues = 256;

} // namespace

// Byte 11 the turn time in seconds, byte 15 the result, bytes 16..115 a web address.
LoginReply LoginReply::decode(const Packet& packet) {
    const PacketReader in(packet);
    return {.result = in.u8(packet_offset::kSubCode),
            .turnSeconds = in.u8(11),
            .webAddress = in.text(packet_offset::kBody, kWebAddressBytes, TextKind::Byte)};
}

Packet LoginReply::encode() const {
    // This reply carries no seat, so the seat byte stays 0.
    PacketWriter out(message::LoginReply, 0);
    out.u8(11, turnSeconds);
    out.u8(packet_offset::kSubCode, result);
    out.text(packet_offset::kBody, kWebAddressBytes, webAddress);
    return out.packet();
}

std::uint8_t UserInfo::describedSeat() const {
    // The amount is read as a whole-number double, so the remainder by 256 is its low byte; for
    // example, a seat word of 515 gives 3.
    return static_cast<std::uint8_t>(std::fmod(seatWord, kByteValues));
}

std::string UserInfo::seatName() const {
    // The name goes to code-page bytes before it is cut, so the 16-byte limit counts the same
    // bytes the leave and ready packets hold, and not UTF-8 bytes.
    return codepage::ToUtf8(codepage::FromUtf8(userName).substr(0, kNameBytes));
}

// Byte 6 the receiver's seat; texts at 16, 48, 72, 112, 168, 184, 210, 218; byte 64; 64-bit
// numbers at 80..151; 32-bit counts at 152..167; byte 208 ready; 226..233 the seat word;
// byte 255 the plug-in bar.
UserInfo UserInfo::decode(const Packet& packet) {
    const PacketReader in(packet);
    UserInfo r;
    r.receiverSeat = in.seatFlag();
    r.userName = in.text(16, 32, TextKind::Mixed);
    r.figure = in.text(48, 16, TextKind::Byte);
    r.userByte = in.u8(64);
    // Pair text loses a trailing odd byte when read, so only whole two-byte characters reach the
    // conversion.
    r.userTitle = in.text(72, 8, TextKind::Pair);
    r.userNumber1 = in.u64le(80);
    r.userNumber2 = in.u64le(88);
    r.coins = in.u64le(96);
    r.userNumber3 = in.u64le(104);
    r.levelTitle = in.text(112, 16, TextKind::Pair);
    r.userNumber4 = in.u64le(128);
    r.userNumber5 = in.u64le(136);
    r.userNumber6 = in.u64le(144);
    r.userCount1 = in.i32le(152);
    r.userCount2 = in.i32le(156);
    r.userCount3 = in.i32le(160);
    r.userCount4 = in.i32le(164);
    r.accountKey = in.text(168, 16, TextKind::Byte);
    r.tag = in.text(184, 24, TextKind::Pair);
    // Only the value 1 reads as ready; any other byte, including other nonzero values, gives
    // false.
    r.ready = in.u8(208) == kYes;
    r.userText1 = in.text(210, 8, TextKind::Byte);
    r.userText2 = in.text(218, 8, TextKind::Byte);
    // The seat word spans bytes 226..233, just after the second eight-byte text, which ends at
    // 225.
    r.seatWord = in.u64le(226);
    r.pluginBar = in.u8(255);
    return r;
}

Packet UserInfo::encode() const {
    // The seat byte is written in full, but decode keeps only its low four bits through seatFlag.
    PacketWriter out(message::UserInfo, receiverSeat);
    out.text(16, 32, userName);
    out.text(48, 16, figure);
    out.u8(64, userByte);
    out.text(72, 8, userTitle);
    out.u64le(80, userNumber1);
    out.u64le(88, userNumber2);
    out.u64le(96, coins);
    out.u64le(104, userNumber3);
    out.text(112, 16, levelTitle);
    out.u64le(128, userNumber4);
    out.u64le(136, userNumber5);
    out.u64le(144, userNumber6);
    out.i32le(152, userCount1);
    out.i32le(156, userCount2);
    out.i32le(160, userCount3);
    out.i32le(164, userCount4);
    out.text(168, 16, accountKey);
    out.text(184, 24, tag);
    out.u8(208, ready ? kYes : 0);
    out.text(210, 8, userText1);
    out.text(218, 8, userText2);
    out.u64le(226, seatWord);
    out.u8(255, pluginBar);
    return out.packet();
}

// Byte 8 = 1 an anti-cheat room, byte 11 = 1 the short wait, bytes 16..31 the name.
PlayerLeft PlayerLeft::decode(const Packet& packet) {
    const PacketReader in(packet);
    const bool antiCheat = in.u8(8) == kYes;
    // The name is read from a copy, because the reader works on the const packet and the disguise
    // has to be undone before the text is converted.
    Packet named = packet;
    if (antiCheat)
        --named[packet_offset::kBody];
    return {.name = PacketReader(named).text(packet_offset::kBody, kNameBytes, TextKind::Byte),
            .antiCheatRoom = antiCheat,
            .shortWait = in.u8(11) == kYes};
}

Packet PlayerLeft::encode() const {
    PacketWriter out(message::PlayerLeft, 0);
    out.u8(8, antiCheatRoom ? kYes : 0);
    out.u8(11, shortWait ? kYes : 0);
    out.text(packet_offset::kBody, kNameBytes, name);
    Packet packet = out.packet();
    // The shift comes after the text is written, so it changes the code-page byte that is sent and
    // not a UTF-8 byte.
    if (antiCheatRoom)
        ++packet[packet_offset::kBody];
    return packet;
}

// Byte 15 = 1 ready, bytes 16..31 the name.
PlayerReady PlayerReady::decode(const Packet& packet) {
    const PacketReader in(packet);
    // As with the ready flag in UserInfo, only a byte of exactly 1 counts as ready.
    return {.name = in.text(packet_offset::kBody, kNameBytes, TextKind::Byte),
            .ready = in.u8(packet_offset::kSubCode) == kYes};
}

Packet PlayerReady::encode() const {
    PacketWriter out(message::PlayerReady, 0);
    out.text(packet_offset::kBody, kNameBytes, name);
    out.u8(packet_offset::kSubCode, ready ? kYes : 0);
    return out.packet();
}

} // namespace quillon::wire
