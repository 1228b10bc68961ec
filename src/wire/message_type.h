#pragma once

#include <cstdint>

namespace quillon {

// Byte 3 of a packet. The same number can name different messages in each direction.
namespace message {
// Server to client.
constexpr std::uint8_t Deal = 1;
constexpr std::uint8_t BidStep = 2;
constexpr std::uint8_t BankerAndTrump = 3;
constexpr std::uint8_t PlayNotice = 6;
constexpr std::uint8_t HandResult = 9;
constexpr std::uint8_t TableStatus = 16;
constexpr std::uint8_t LoginReply = 18;
constexpr std::uint8_t ChatLine = 19;
constexpr std::uint8_t UserInfo = 20;
constexpr std::uint8_t PlayerLeft = 21;
constexpr std::uint8_t ServerNotice = 22;
constexpr std::uint8_t PlayerReady = 23;
constexpr std::uint8_t ReconnectReply = 29;
constexpr std::uint8_t PropMessage = 44;
constexpr std::uint8_t PropItem = 45;
constexpr std::uint8_t PropScores = 46;
constexpr std::uint8_t OwnCoinsDelta = 91;
constexpr std::uint8_t CoinsDelta = 92;
// Client to server.
constexpr std::uint8_t BidAction = 2;
constexpr std::uint8_t BuryAction = 3;
constexpr std::uint8_t PlayAction = 7;
constexpr std::uint8_t ReadyOrLeave = 16;
constexpr std::uint8_t Login = 18;
constexpr std::uint8_t ChatSend = 19;
constexpr std::uint8_t KeepAlive = 24;
constexpr std::uint8_t Reconnect = 28;
constexpr std::uint8_t PropCommand = 45;
} // namespace message

// Bytes 236..239 of a chat packet (big-endian): these values mark a plug-in message.
constexpr std::int32_t kPluginChatMarkFull = 272;
constexpr std::int32_t kPluginChatMarkShort = 260;
constexpr std::size_t kChatLengthMarkOffset = 236;

} // namespace quillon
