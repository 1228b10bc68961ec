/*
 * Keeps packets as raw bytes in a circular buffer whose read and write indices wrap modulo
 * kCapacity. The fill is their distance, so equal indices read as empty and at most kCapacity - 1
 * bytes fit.
 */
#include "net/packet_ring.h"

namespace quillon {

namespace {
constexpr std::int32_t kPacket = static_cast<std::int32_t>(kPacketSize);
}

bool PacketRing::putByte(std::uint8_t byte) {
    data[static_cast<std::size_t>(writeIndex)] = byte;
    writeIndex = (writeIndex + 1) % kCapacity;
    // False on the byte that filled the ring: the ring then looks empty, so the caller must stop
    // using it.
    return writeIndex != readIndex;
}

void PacketRing::putPacket(const Packet& packet) {
    for (std::uint8_t byte : packet)
        putByte(byte);
}

Packet PacketRing::takePacket() {
    Packet packet;
    for (std::size_t i = 0; i < kPacketSize; ++i) {
        packet[i] = data[static_cast<std::size_t>(readIndex)];
        readIndex = (readIndex + 1) % kCapacity;
    }
    return packet;
}

void PacketRing::untakePacket() {
    // Adding kCapacity first keeps the sum positive, so a read index of 0 goes back to kCapacity -
    // kPacket.
    readIndex = (readIndex + kCapacity - kPacket) % kCapacity;
}

int PacketRing::dropPackets(const std::function<bool(const Packet&)>& drop) {
    const std::int32_t bytes = fill();
    std::int32_t from = readIndex;
    std::int32_t to = readIndex;
    int dropped = 0;
    const auto at = [this](std::int32_t index) -> std::uint8_t& {
        return data[static_cast<std::size_t>(index % kCapacity)];
    };
    for (std::int32_t done = 0; done < bytes;) {
        const bool whole = bytes - done >= kPacket;
        const std::int32_t length = whole ? kPacket : bytes - done;
        Packet packet{};
        if (whole)
            for (std::int32_t i = 0; i < kPacket; ++i)
                packet[static_cast<std::size_t>(i)] = at(from + i);
        if (whole && drop(packet)) {
            ++dropped;
        } else {
            for (std::int32_t i = 0; i < length; ++i)
                at(to + i) = at(from + i);
            to += length;
        }
        from += length;
        done += length;
    }
    // Kept bytes slide toward the read index, which stays put. For example, three packets with the
    // middle one dropped leave two, and the fill shrinks by one packet.
    writeIndex = to % kCapacity;
    return dropped;
}

} // namespace quillon
