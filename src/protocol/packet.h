#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quillon {

constexpr std::size_t kPacketSize = 272;
using Packet = std::array<std::uint8_t, kPacketSize>;

// Offsets every message shares.
namespace packet_offset {
constexpr std::size_t kType = 3;
constexpr std::size_t kSeat = 6;
constexpr std::size_t kSubCode = 15;
constexpr std::size_t kBody = 16;
constexpr std::size_t kStamp = 260;
} // namespace packet_offset

// How the bytes of a text field form characters.
enum class TextKind {
    Byte,  // each byte is one character; a double-byte character is its two bytes in turn
    Mixed, // a byte of 128 or more leads a two-byte character
    Pair,  // every two bytes form one character
};

// Reads fields of a received packet; an offset outside the packet reads as 0, so no handler
// can read past the buffer.
class PacketReader {
public:
    explicit PacketReader(std::span<const std::uint8_t, kPacketSize> packet) : m_packet(packet) {}

    std::uint8_t u8(std::size_t at) const { return at < kPacketSize ? m_packet[at] : 0; }
    std::uint16_t u16le(std::size_t at) const;
    // Signed, least significant byte first (card codes, tokens).
    std::int32_t i32le(std::size_t at) const;
    // Most significant byte first (the chat length mark).
    std::int32_t i32be(std::size_t at) const;
    // 64-bit amounts accumulated into a double, exact up to 2^53.
    double u64le(std::size_t at) const;
    std::uint8_t type() const { return u8(packet_offset::kType); }
    std::uint8_t seatFlag() const { return u8(packet_offset::kSeat) & 0x0F; }
    // A text field of at most `maxBytes` bytes that ends at the first zero byte, as UTF-8.
    std::string text(std::size_t at, std::size_t maxBytes, TextKind kind) const;

private:
    std::span<const std::uint8_t, kPacketSize> m_packet;
};

void PutI32le(Packet& packet, std::size_t at, std::int32_t value);
void PutI32be(Packet& packet, std::size_t at, std::int32_t value);
// A packet of the given type with the seat byte set and every other byte 0.
Packet MakePacket(std::uint8_t type, std::uint8_t seatFlag);

} // namespace quillon
