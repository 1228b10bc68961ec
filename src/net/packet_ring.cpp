#include "net/packet_ring.h"

namespace quillon {

namespace {
constexpr std::int32_t kPacket = static_cast<std::int32_t>(kPacketSize);
}

bool PacketRing::putByte(std::uint8_t byte) {
    data[static_cast<std::size_t>(writeIndex)] = byte;
    writeIndex = (writeIndex + 1) % kCapacity;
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
    readIndex = (readIndex + kCapacity - kPacket) % kCapacity;
}

} // namespace quillon
