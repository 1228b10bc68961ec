/*
 * Declares the packet builders and the plain views they read, so table code never touches wire
 * fields directly. Each builder returns one encoded packet, ready to be sent.
 */
#pragma once

#include "engine/settlement.h"
#include "rules/card_code.h"
#include "wire/packet.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quillon::server {

// What the other players see of someone at the table.
struct PlayerView {
    std::string name; // account bytes, at most 16
    // One bit per seat, as FlagOfSeat gives it: seat 2 has flag 4.
    std::uint8_t seatFlag = 0;
    std::int64_t coins = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    bool ready = false;
    std::string figure;
    std::string levelTitle;
    std::string tag;
    bool male = true;
    // Whether the client may run its prop plug-in at this table.
    bool props = false;
};

// One played card, or a bare turn notice when card is empty. playerFlag names who played and
// nextFlag names who acts next.
struct PlayStep {
    std::uint8_t playerFlag = 0;
    std::optional<CardCode> card;
    std::uint8_t nextFlag = 0;
    std::uint8_t state = 0; // a trick state of the play notice
    bool defendersGain = false;
    int defenderPoints = 0;
    int turnSeconds = 0;
};

// One seat's result as every player sees it; the table sends all four views to each player.
struct SettlementView {
    std::uint8_t seatFlag = 0;
    std::int64_t baseStake = 0;
    SeatSettlement seat;
    int level = 1;
    int multiplier = 1;
    bool bottomCaptured = false;
    std::string text;
};

Packet LoginReplyPacket(bool accepted, int turnSeconds);
Packet UserInfoPacket(std::uint8_t receiverFlag, const PlayerView& player);
Packet PlayerReadyPacket(const std::string& name);
Packet PlayerLeftPacket(const std::string& name);
Packet DealPacket(std::uint8_t seatFlag, std::span<const CardCode> cards, std::int32_t token);
Packet BidTurnPacket(std::uint8_t seatFlag);
Packet BidAnswerPacket(std::uint8_t seatFlag, std::optional<int> bid);
Packet BankerPacket(std::uint8_t bankerFlag, std::span<const CardCode> bottom);
Packet TrumpPacket(std::uint8_t bankerFlag, std::uint16_t trump);
Packet PlayNoticePacket(const PlayStep& step);
Packet SettlementPacket(const SettlementView& view);
Packet WaitingStatusPacket();
Packet ServerNoticePacket(const std::string& utf8);
Packet ReconnectReplyPacket(bool accepted);

} // namespace quillon::server
