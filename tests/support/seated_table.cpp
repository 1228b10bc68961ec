/*
 * Drives a client through a server conversation by building server packets byte by byte: login,
 * player info, deals, bid steps, banker naming and hand results. Every packet goes through
 * deliver, which runs the pump so the client handles it before the next one arrives. `sent` reads
 * back what the client wrote and keeps a cursor, so each written packet is reported at most once.
 */
#include "support/seated_table.h"

#include <cstring>

namespace quillon::test {
namespace {

constexpr std::uint8_t kAccepted = 1;
// Byte offsets inside a UserInfo packet. The name field has 32 bytes before the figure, and
// PutText writes no terminator, so longer text would run into the next field.
constexpr std::size_t kNameOffset = 16;
constexpr std::size_t kFigureOffset = 48;
constexpr std::size_t kCoinsOffset = 96;
constexpr std::size_t kReadyOffset = 208;
constexpr std::size_t kSeatWordOffset = 226;
// Offsets inside Deal and BankerAndTrump packets: the card count byte and the first card.
constexpr std::size_t kDealCountOffset = 8;
constexpr std::size_t kCardsOffset = 16;

void PutText(Packet& packet, std::size_t at, const std::string& text) {
    std::memcpy(packet.data() + at, text.data(), text.size());
}

void PutCards(Packet& packet, const std::vector<CardCode>& cards) {
    // Each card takes four little-endian bytes, so card 3 starts at 16 + 12 = 28.
    for (std::size_t i = 0; i < cards.size(); ++i)
        PutI32le(packet, kCardsOffset + 4 * i, cards[i]);
}

} // namespace

void SeatedTable::SetUp() {
    // Four ticks (200 ms) let start-up run before the Disconnect_Flag duty is switched off and the
    // accepted login reply for seat 1 arrives.
    t.start();
    t.tick(4);
    t.client->net.duties.Disconnect_Flag.disable();
    deliver(ServerPacket(message::LoginReply, kOwnSeat, kAccepted));
}

void SeatedTable::deliver(const Packet& packet) {
    // Three ticks, 150 ms of virtual time, follow each packet so it is dispatched before the test
    // goes on.
    t.receive(packet);
    t.tick(3);
}

Packet SeatedTable::UserInfo(Position position, const std::string& name, const std::string& figure,
                             double coins, bool ready) {
    // The packet's subject is always the local seat; the seat being described goes at
    // kSeatWordOffset.
    Packet packet = ServerPacket(message::UserInfo, kOwnSeat);
    PutText(packet, kNameOffset, name);
    PutText(packet, kFigureOffset, figure);
    // Coins are truncated to a whole number and written as eight little-endian bytes: 1000 gives
    // E8 03 followed by zeros.
    auto amount = static_cast<std::uint64_t>(coins);
    for (std::size_t i = 0; i < 8; ++i, amount >>= 8)
        packet[kCoinsOffset + i] = static_cast<std::uint8_t>(amount & 0xFF);
    packet[kReadyOffset] = ready ? 1 : 0;
    packet[kSeatWordOffset] = SeatOf(position);
    return packet;
}

void SeatedTable::seatEveryone() {
    const char* names[] = {"user1", "Ann", "Bob", "Cid"};
    for (Position p = 0; p < kPositionCount; ++p)
        deliver(UserInfo(p, names[p], "m1", 1000));
}

std::vector<CardCode> SeatedTable::DealtCards() {
    std::vector<CardCode> cards;
    // Six spades then six hearts, each suit at ranks kLowestRank + 0, 2, 4, 6, 8 and 10, because i
    // % 6 * 2 groups as (i % 6) * 2. For example, i = 8 gives a heart of rank kLowestRank + 4 with
    // identifier 9.
    for (int i = 0; i < 12; ++i)
        cards.push_back(MakeCardCode(i < 6 ? kSpades : kHearts, kLowestRank + i % 6 * 2, 0,
                                     static_cast<std::uint8_t>(i + 1)));
    return cards;
}

std::vector<CardCode> SeatedTable::BottomCards() {
    std::vector<CardCode> cards;
    // Clubs at the same six ranks, with identifiers 13 to 18, so none collides with DealtCards.
    for (int i = 0; i < 6; ++i)
        cards.push_back(
            MakeCardCode(kClubs, kLowestRank + i * 2, 0, static_cast<std::uint8_t>(13 + i)));
    return cards;
}

void SeatedTable::deal(const std::vector<CardCode>& cards) {
    Packet packet = ServerPacket(message::Deal, kOwnSeat);
    packet[kDealCountOffset] = static_cast<std::uint8_t>(cards.size());
    PutCards(packet, cards);
    deliver(packet);
}

void SeatedTable::askToBid(Position position) {
    Packet packet = ServerPacket(message::BidStep, SeatOf(position));
    // Byte 12 is 1 when the server asks a position to bid and 2 for that position's answer.
    packet[12] = 1;
    deliver(packet);
}

void SeatedTable::answer(Position position, int bid) {
    // The bid travels as the sub-code; byte 11 is 2 for a bid above zero and 1 for a pass of 0.
    Packet packet =
        ServerPacket(message::BidStep, SeatOf(position), static_cast<std::uint8_t>(bid));
    packet[11] = bid > 0 ? 2 : 1;
    packet[12] = 2;
    deliver(packet);
}

void SeatedTable::nameBanker(Position position, const std::vector<CardCode>& bottom) {
    // Sub-code 1, with the bottom cards at the same card offset a deal uses.
    Packet packet = ServerPacket(message::BankerAndTrump, SeatOf(position), 1);
    PutCards(packet, bottom);
    deliver(packet);
}

void SeatedTable::settle(Position position, bool won, std::uint64_t score) {
    constexpr std::size_t kStakeOffset = 8;
    constexpr std::size_t kResultOffset = 154;
    constexpr std::size_t kHandScoreOffset = 155;
    constexpr std::size_t kFinalScoreOffset = 163;
    constexpr std::size_t kLevelOffset = 171;
    constexpr std::int32_t kStake = 10;
    constexpr std::uint8_t kLevel = 3;
    // The stake is written big-endian, but both scores are little-endian: for score 30, bytes 155
    // and 163 hold 30 and the other seven bytes of each are zero. The result byte is 1 for a win
    // and 2 for a loss.
    Packet packet = ServerPacket(message::HandResult, SeatOf(position), 1);
    PutI32be(packet, kStakeOffset, kStake);
    packet[kResultOffset] = won ? 1 : 2;
    for (std::size_t i = 0; i < 8; ++i) {
        packet[kHandScoreOffset + i] = static_cast<std::uint8_t>(score >> (8 * i));
        packet[kFinalScoreOffset + i] = static_cast<std::uint8_t>(score >> (8 * i));
    }
    packet[kLevelOffset] = kLevel;
    deliver(packet);
}

std::vector<Packet> SeatedTable::sent(std::uint8_t type) {
    // Two ticks first, so anything the client has queued gets written.
    t.tick(2);
    const std::vector<Packet> all = t.socket.writtenPackets();
    std::vector<Packet> matching;
    // Only packets past the cursor are examined. The cursor then moves past all of them, other
    // types included, so a later call for another type will not see them.
    for (std::size_t i = m_seen; i < all.size(); ++i)
        if (all[i][packet_offset::kType] == type)
            matching.push_back(all[i]);
    m_seen = all.size();
    return matching;
}

void SeatedTable::click(const std::string& formName, const std::string& control,
                        MouseButton button) {
    t.client->input.pointer(*t.client, formName, control,
                            {.action = PointerAction::Click, .button = button});
}

void SeatedTable::press(const std::string& formName, const std::string& control,
                        MouseButton button) {
    t.client->input.pointer(*t.client, formName, control,
                            {.action = PointerAction::Down, .button = button});
}

} // namespace quillon::test
