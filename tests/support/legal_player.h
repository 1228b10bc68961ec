#pragma once

#include "rules/card_code.h"
#include "wire/packet.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quillon::test {

// The moves of a player that answers every turn at once with a legal move, without a socket:
// the first to bid opens at the lowest bid, the rest pass; the banker buries its first six cards
// under spades; a card is the first legal one. It readies for every hand. Whoever carries the
// bytes hands it each packet from the server and sends what it answers.
class LegalPlayer {
public:
    enum class Login { Waiting, Accepted, Refused };

    explicit LegalPlayer(std::string name) : m_name(std::move(name)) {}

    // Forgets the table, for a new connection.
    void restart();
    Packet loginPacket(const std::string& password) const;
    // The packets to send in answer, in order; none for most.
    std::vector<Packet> handle(const Packet& packet);

    Login login() const { return m_login; }
    // The hands this player saw settled, each with its own win and score.
    int handsSettled() const { return m_handsSettled; }
    const std::string& name() const { return m_name; }
    long long packetsReceived() const { return m_packetsReceived; }
    // Whether a turn came, since the last call, with no legal card in the hand: the player's
    // view of the table went wrong.
    bool takeNoLegalCard() { return std::exchange(m_heldNoLegalCard, false); }

private:
    Packet ready() const;
    void onBid(const PacketReader& in, std::vector<Packet>& out);
    void onBanker(const PacketReader& in, std::vector<Packet>& out);
    void onPlay(const PacketReader& in, std::vector<Packet>& out);
    void playOne(std::vector<Packet>& out);

    std::string m_name;
    Login m_login = Login::Waiting;
    std::uint8_t m_flag = 0;
    std::vector<CardCode> m_hand;
    std::vector<CardCode> m_trick;
    std::uint8_t m_leaderFlag = 0;
    std::uint8_t m_bankerFlag = 0;
    std::uint16_t m_trump = 0;
    int m_highest = 0;
    int m_passesBeforeBid = 0;
    int m_handsSettled = 0;
    long long m_packetsReceived = 0;
    bool m_heldNoLegalCard = false;
};

} // namespace quillon::test
