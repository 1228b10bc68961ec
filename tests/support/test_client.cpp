/*
 * Builds the client core over the fakes and gives tests ways to start it, feed it server bytes and
 * build stamped server packets.
 */
#include "support/test_client.h"

namespace quillon::test {

TestClient::TestClient(std::string commandLine) {
    process.line = std::move(commandLine);
    // The fakes are members declared before `client`, so they are constructed first and outlive it
    // when the TestClient is destroyed.
    client = std::make_unique<Client>(
        Services{loop, socket, lobby, dialogs, process, plugins, screen, shell, audio});
}

void TestClient::start() {
    client->MainFormLoad();
}

void TestClient::receive(const Packet& packet) {
    socket.deliver(packet);
}

Packet ServerPacket(std::uint8_t type, std::uint8_t seat, std::uint8_t subCode,
                    std::uint16_t stamp) {
    Packet packet = MakePacket(type, seat);
    packet[packet_offset::kSubCode] = subCode;
    Stamp(packet, stamp);
    return packet;
}

void Stamp(Packet& packet, std::uint16_t stamp) {
    // Low byte first: stamp 0x1234 writes 0x34, then 0x12.
    packet[packet_offset::kStamp] = static_cast<std::uint8_t>(stamp & 0xFF);
    packet[packet_offset::kStamp + 1] = static_cast<std::uint8_t>(stamp >> 8);
}

} // namespace quillon::test
