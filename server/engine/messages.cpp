#include "engine/messages.h"

#include "platform/codepage.h"
#include "protocol/message_type.h"

#include <algorithm>

namespace quillon::server {

namespace {

void PutText(Packet& packet, std::size_t at, std::size_t maxBytes, const std::string& bytes) {
    const std::size_t count = std::min(maxBytes, bytes.size());
    std::copy_n(bytes.begin(), count, packet.begin() + static_cast<std::ptrdiff_t>(at));
}

void PutU64le(Packet& packet, std::size_t at, std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(std::max<std::int64_t>(0, value));
    for (std::size_t i = 0; i < 8; ++i) {
        packet[at + i] = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
}

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

constexpr std::size_t kNameAt = 16;
constexpr std::size_t kNameBytes = 16;

} // namespace

Packet LoginReplyPacket(bool accepted, int turnSeconds) {
    Packet packet = MakePacket(message::LoginReply, 0);
    packet[11] = Byte(turnSeconds);
    packet[packet_offset::kSubCode] = accepted ? 1 : 3;
    return packet;
}

Packet UserInfoPacket(std::uint8_t receiverFlag, const PlayerView& player) {
    Packet packet = MakePacket(message::UserInfo, receiverFlag);
    PutText(packet, kNameAt, kNameBytes, player.name);
    PutText(packet, 48, 16, "m1");
    PutU64le(packet, 96, player.coins);
    PutI32le(packet, 160, player.wins);
    PutI32le(packet, 164, player.losses);
    PutText(packet, 168, 16, player.name);
    packet[208] = player.ready ? 1 : 0;
    packet[226] = player.seatFlag;
    return packet;
}

Packet PlayerReadyPacket(const std::string& name) {
    Packet packet = MakePacket(message::PlayerReady, 0);
    PutText(packet, kNameAt, kNameBytes, name);
    packet[packet_offset::kSubCode] = 1;
    return packet;
}

Packet PlayerLeftPacket(const std::string& name) {
    Packet packet = MakePacket(message::PlayerLeft, 0);
    PutText(packet, kNameAt, kNameBytes, name);
    return packet;
}

Packet DealPacket(std::uint8_t seatFlag, std::span<const CardCode> cards, std::int32_t token) {
    Packet packet = MakePacket(message::Deal, seatFlag);
    packet[8] = static_cast<std::uint8_t>(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        PutI32le(packet, 16 + 4 * i, cards[i]);
    }
    PutI32le(packet, 268, token);
    return packet;
}

Packet BidTurnPacket(std::uint8_t seatFlag) {
    Packet packet = MakePacket(message::BidStep, seatFlag);
    packet[12] = 1;
    return packet;
}

Packet BidAnswerPacket(std::uint8_t seatFlag, std::optional<int> bid) {
    Packet packet = MakePacket(message::BidStep, seatFlag);
    packet[11] = bid ? 2 : 1;
    packet[12] = 2;
    packet[packet_offset::kSubCode] = Byte(bid.value_or(0));
    return packet;
}

Packet BankerPacket(std::uint8_t bankerFlag, std::span<const CardCode> bottom) {
    Packet packet = MakePacket(message::BankerAndTrump, bankerFlag);
    packet[packet_offset::kSubCode] = 1;
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        PutI32le(packet, 16 + 4 * i, bottom[i]);
    }
    return packet;
}

Packet TrumpPacket(std::uint8_t bankerFlag, std::uint16_t trump) {
    Packet packet = MakePacket(message::BankerAndTrump, bankerFlag);
    packet[11] = static_cast<std::uint8_t>(trump);
    packet[packet_offset::kSubCode] = 2;
    return packet;
}

Packet PlayNoticePacket(const PlayStep& step) {
    Packet packet = MakePacket(message::PlayNotice, step.playerFlag);
    packet[11] = step.nextFlag;
    packet[packet_offset::kSubCode] = step.state;
    if (step.card) {
        packet[17] = 1;
        PutI32le(packet, 20, *step.card);
    }
    packet[152] = step.defendersGain ? 1 : 0;
    packet[153] = Byte(step.defenderPoints);
    packet[154] = Byte(step.turnSeconds);
    return packet;
}

Packet SettlementPacket(const SettlementView& view) {
    Packet packet = MakePacket(message::HandResult, view.seatFlag);
    PutI32be(packet, 8, static_cast<std::int32_t>(view.baseStake));
    packet[packet_offset::kSubCode] = 1; // balances are in coins
    packet[16] = 0;                      // every card has been played
    packet[154] = view.seat.won ? 1 : 2;
    PutU64le(packet, 155, view.seat.score);
    PutU64le(packet, 163, view.seat.score);
    packet[171] = Byte(view.level);
    // The table reads 0 as "no multiplier" and shows the count only when the stake grew.
    packet[173] = view.multiplier > 1 ? Byte(view.multiplier) : 0;
    packet[174] = view.bottomCaptured ? 1 : 0;
    PutText(packet, 182, 20, codepage::FromUtf8(view.text));
    return packet;
}

Packet WaitingStatusPacket() {
    return MakePacket(message::TableStatus, 0);
}

Packet ServerNoticePacket(const std::string& utf8) {
    Packet packet = MakePacket(message::ServerNotice, 0);
    PutText(packet, 16, 200, codepage::FromUtf8(utf8));
    return packet;
}

Packet ReconnectReplyPacket(bool accepted) {
    Packet packet = MakePacket(message::ReconnectReply, 0);
    packet[packet_offset::kSubCode] = accepted ? 1 : 0;
    return packet;
}

} // namespace quillon::server
