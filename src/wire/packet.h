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
    // The bytes of a field of at most `maxBytes` bytes that ends at the first zero byte.
    std::string bytes(std::size_t at, std::size_t maxBytes) const;
    // The same field read as text of the code page, given as UTF-8.
    std::string text(std::size_t at, std::size_t maxBytes, TextKind kind) const;

private:
    std::span<const std::uint8_t, kPacketSize> m_packet;
};

// Writes the fields of a packet to send, the mirror of `PacketReader`; writes that would pass
// the end of the packet are cut off there.
class PacketWriter {
public:
    // A packet of the given type with the seat byte set and every other byte 0.
    PacketWriter(std::uint8_t type, std::uint8_t seatFlag);

    void u8(std::size_t at, std::uint8_t value);
    void u16be(std::size_t at, std::uint16_t value);
    void i32le(std::size_t at, std::int32_t value);
    void i32be(std::size_t at, std::int32_t value);
    // A whole amount up to 2^53; a negative one is written as 0.
    void u64le(std::size_t at, double value);
    // At most `maxBytes` of `field`; a shorter field ends with the zero bytes around it.
    void bytes(std::size_t at, std::size_t maxBytes, const std::string& field);
    // UTF-8 text written in the code page.
    void text(std::size_t at, std::size_t maxBytes, const std::string& utf8);
    const Packet& packet() const { return m_packet; }

private:
    Packet m_packet{};
};

// A packet of the given type with the seat byte set and every other byte 0.
Packet MakePacket(std::uint8_t type, std::uint8_t seatFlag);

} // namespace quillon
