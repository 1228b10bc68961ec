/*
 * Reads little- and big-endian integers, 64-bit amounts and zero-ended text from a fixed-size
 * packet through the bounds-checked u8. It also writes integers and builds fresh packets, dropping
 * any write past the end.
 */
#include "protocol/packet.h"

#include "platform/codepage.h"

#include <algorithm>

namespace quillon {

std::uint16_t PacketReader::u16le(std::size_t at) const {
    // Bytes 0x34 then 0x12 give 0x1234.
    return static_cast<std::uint16_t>(u8(at) | (u8(at + 1) << 8));
}

std::int32_t PacketReader::i32le(std::size_t at) const {
    const std::uint32_t value =
        static_cast<std::uint32_t>(u8(at)) | static_cast<std::uint32_t>(u8(at + 1)) << 8 |
        static_cast<std::uint32_t>(u8(at + 2)) << 16 | static_cast<std::uint32_t>(u8(at + 3)) << 24;
    // The unsigned bits are reinterpreted, so bytes FF FF FF FF give -1.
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
    // Walks from the highest byte down, multiplying by 256 each step; past 2^53 the double rounds.
    for (std::size_t i = 8; i-- > 0;)
        value = value * 256 + u8(at + i);
    return value;
}

std::string PacketReader::text(std::size_t at, std::size_t maxBytes, TextKind kind) const {
    std::string bytes;
    // The end is clamped to the packet size, and a zero byte stops the copy early.
    const std::size_t end = std::min(kPacketSize, at + maxBytes);
    for (std::size_t i = at; i < end && m_packet[i] != 0; ++i)
        bytes += static_cast<char>(m_packet[i]);
    // An odd count loses its last byte: 5 bytes keep 4.
    if (kind == TextKind::Pair && bytes.size() % 2 != 0)
        bytes.pop_back();
    return codepage::ToUtf8(bytes);
}

void PutI32le(Packet& packet, std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Bytes that would fall past the packet are skipped, so an offset near the end writes only
    // part of the value.
    for (std::size_t i = 0; i < 4 && at + i < kPacketSize; ++i)
        packet[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void PutI32be(Packet& packet, std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4 && at + i < kPacketSize; ++i)
        packet[at + i] = static_cast<std::uint8_t>(bits >> (8 * (3 - i)));
}

Packet MakePacket(std::uint8_t type, std::uint8_t seatFlag) {
    Packet packet{};
    packet[packet_offset::kType] = type;
    packet[packet_offset::kSeat] = seatFlag;
    return packet;
}

} // namespace quillon
