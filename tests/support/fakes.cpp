/*
 * Implements the fake socket's own behaviour and the peer's side. connect records each attempt and
 * settles the state from the accept and refuse flags, and write keeps bytes only while connected.
 * deliver and dropByPeer fire the client's events.
 */
#include "support/fakes.h"

#include <algorithm>

namespace quillon::test {

void FakeSocket::connect(const std::string& host, std::uint16_t port) {
    connects.emplace_back(host, port);
    // Refusal wins over acceptance: with both flags set the socket closes at once, and only
    // acceptance fires connected.
    state = refuseConnections   ? State::Closed
            : acceptConnections ? State::Connected
                                : State::Connecting;
    if (state == State::Connected && m_events.connected)
        m_events.connected();
}

void FakeSocket::write(std::span<const std::uint8_t> bytes) {
    if (state == State::Connected)
        written.insert(written.end(), bytes.begin(), bytes.end());
}

void FakeSocket::deliver(std::span<const std::uint8_t> bytes) {
    if (m_events.dataArrived)
        m_events.dataArrived(bytes);
}

void FakeSocket::dropByPeer() {
    state = State::Closed;
    if (m_events.peerClosed)
        m_events.peerClosed();
}

std::vector<Packet> FakeSocket::writtenPackets() const {
    std::vector<Packet> packets;
    // Only whole packets are cut; e.g. written bytes filling two and a half packets give two
    // packets, and the half stays unread.
    for (std::size_t at = 0; at + kPacketSize <= written.size(); at += kPacketSize) {
        Packet packet;
        std::copy_n(written.begin() + static_cast<std::ptrdiff_t>(at), kPacketSize, packet.begin());
        packets.push_back(packet);
    }
    return packets;
}

} // namespace quillon::test
