#pragma once

#include "wire/packet.h"

#include <array>
#include <cstdint>
#include <functional>

namespace quillon {

// Circular byte storage for 128 packets, allocated once with the client.
class PacketRing {
public:
    static constexpr std::int32_t kCapacity = 128 * static_cast<std::int32_t>(kPacketSize);

    void reset() { readIndex = writeIndex = 0; }
    std::int32_t fill() const { return (writeIndex + kCapacity - readIndex) % kCapacity; }
    bool holdsPacket() const { return fill() >= static_cast<std::int32_t>(kPacketSize); }

    // Stores one byte; false when the write index has caught up with the read index, which
    // means the ring overflowed.
    bool putByte(std::uint8_t byte);
    void putPacket(const Packet& packet);
    // Copies the packet at the read index and moves past it.
    Packet takePacket();
    // Puts the packet just taken back at the head.
    void untakePacket();
    // Removes every whole packet the test picks, keeping the order of the others and any
    // partial packet at the tail; returns how many went.
    int dropPackets(const std::function<bool(const Packet&)>& drop);

    std::array<std::uint8_t, kCapacity> data{};
    std::int32_t readIndex = 0;
    std::int32_t writeIndex = 0;
};

} // namespace quillon
