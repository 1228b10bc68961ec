/*
 * Reads and writes the fields of fixed 272-byte packets. Every multi-byte accessor goes through
 * u8, so a byte outside the packet reads as 0 and a write to one is dropped. Text fields end at
 * the first zero byte or at their size limit, and pass through the code page to and from UTF-8.
 * 64-bit amounts are carried as doubles in both directions.
 */
#include "wire/packet.h"

#include "platform/codepage.h"

#include <algorithm>

namespace quillon {
namespace {

// The largest double below 2^64, so every amount converts to 64 bits.
constexpr double kLargestAmount = 0x1.fffffffffffffp63;

} // namespace

std::uint16_t PacketReader::u16le(std::size_t at) const {
    return static_cast<std::uint16_t>(u8(at) | (u8(at + 1) << 8));
}

std::int32_t PacketReader::i32le(std::size_t at) const {
    const std::uint32_t value =
        static_cast<std::uint32_t>(u8(at)) | static_cast<std::uint32_t>(u8(at + 1)) << 8 |
        static_cast<std::uint32_t>(u8(at + 2)) << 16 | static_cast<std::uint32_t>(u8(at + 3)) << 24;
    // The cast turns a set top bit into the sign; for example, bytes FF FF FF FF give -1.
    return static_cast<std::int32_t>(value);
}

std::int32_t PacketReader::i32be(std::size_t at) const {
    const std::uint32_t value =
        static_cast<std::uint32_t>(u8(at)) << 24 | static_cast<std::uint32_t>(u8(at + 1)) << 16 |
        static_cast<std::uint32_t>(u8(at + 2)) << 8 | static_cast<std::uint32_t>(u8(at + 3));
    return static_cast<std::int32_t>(value);
}

double PacketReader::u64le(std::size_t at) const {
    double value = 0;
    // Runs from byte 7 down to byte 0, so the most significant byte is added first; for example,
    // bytes 01 01 00 00 00 00 00 00 give 257. Values above 2^53 are rounded.
    for (std::size_t i = 8; i-- > 0;)
        value = value * 256 + u8(at + i);
    return value;
}

std::string PacketReader::bytes(std::size_t at, std::size_t maxBytes) const {
    std::string field;
    // The end is clamped to the packet, so a field near the end is cut short rather than read past
    // it.
    const std::size_t end = std::min(kPacketSize, at + maxBytes);
    for (std::size_t i = at; i < end && m_packet[i] != 0; ++i)
        field += static_cast<char>(m_packet[i]);
    return field;
}

std::string PacketReader::text(std::size_t at, std::size_t maxBytes, TextKind kind) const {
    std::string field = bytes(at, maxBytes);
    // Dropping the odd last byte keeps half of a two-byte character out of the conversion.
    if (kind == TextKind::Pair && field.size() % 2 != 0)
        field.pop_back();
    return codepage::ToUtf8(field);
}

PacketWriter::PacketWriter(std::uint8_t type, std::uint8_t seatFlag) {
    m_packet[packet_offset::kType] = type;
    m_packet[packet_offset::kSeat] = seatFlag;
}

void PacketWriter::u8(std::size_t at, std::uint8_t value) {
    // A write out of range is dropped without notice, which is how the multi-byte writers get cut
    // off at the end.
    if (at < kPacketSize)
        m_packet[at] = value;
}

void PacketWriter::u16be(std::size_t at, std::uint16_t value) {
    u8(at, static_cast<std::uint8_t>(value >> 8));
    u8(at + 1, static_cast<std::uint8_t>(value));
}

void PacketWriter::i32le(std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        u8(at + i, static_cast<std::uint8_t>(bits >> (8 * i)));
}

void PacketWriter::i32be(std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        u8(at + i, static_cast<std::uint8_t>(bits >> (8 * (3 - i))));
}

void PacketWriter::u64le(std::size_t at, double value) {
    // The clamp turns a negative amount into 0 and caps a large one below 2^64, so the conversion
    // to uint64_t stays in range.
    auto bits = static_cast<std::uint64_t>(std::clamp(value, 0.0, kLargestAmount));
    for (std::size_t i = 0; i < 8; ++i, bits >>= 8)
        u8(at + i, static_cast<std::uint8_t>(bits & 0xFF));
}

void PacketWriter::bytes(std::size_t at, std::size_t maxBytes, const std::string& field) {
    // Writing stops at the end of the field. Bytes after it keep whatever was there, which is 0 in
    // a fresh writer.
    for (std::size_t i = 0; i < maxBytes && i < field.size(); ++i)
        u8(at + i, static_cast<std::uint8_t>(field[i]));
}

void PacketWriter::text(std::size_t at, std::size_t maxBytes, const std::string& utf8) {
    // The limit counts code-page bytes after conversion, not UTF-8 bytes.
    bytes(at, maxBytes, codepage::FromUtf8(utf8));
}

Packet MakePacket(std::uint8_t type, std::uint8_t seatFlag) {
    return PacketWriter(type, seatFlag).packet();
}

} // namespace quillon
