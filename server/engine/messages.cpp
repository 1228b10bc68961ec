/*
 * Each outgoing packet is built by filling a wire message struct from an engine-side view and
 * encoding it. Values bound for one-byte fields pass through Byte, which clamps them into 0..255.
 * Card lists pass through Cards, which copies them into the message's fixed-size arrays: slots
 * left over stay value-initialised and cards beyond the array are dropped. No builder keeps state,
 * so they may be called in any order.
 */
#include "engine/messages.h"

#include "wire/deal_messages.h"
#include "wire/entry_messages.h"
#include "wire/hand_result.h"
#include "wire/play_notice.h"
#include "wire/table_status_messages.h"

#include <algorithm>

namespace quillon::server {

namespace {

// Clamps rather than wraps: 300 becomes 255 and -5 becomes 0.
std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// Copies at most N cards. A shorter span leaves the remaining slots value-initialised, and a
// longer one is cut at N.
template <std::size_t N> std::array<CardCode, N> Cards(std::span<const CardCode> cards) {
    std::array<CardCode, N> field{};
    std::copy_n(cards.begin(), std::min(N, cards.size()), field.begin());
    return field;
}

} // namespace

// The web address field always goes out empty, and the turn time is clamped into one byte.
Packet LoginReplyPacket(bool accepted, int turnSeconds) {
    return wire::LoginReply{.result =
                                accepted ? wire::LoginReply::kAccepted : wire::LoginReply::kRefused,
                            .turnSeconds = Byte(turnSeconds),
                            .webAddress = {}}
        .encode();
}

// The account name fills both userName and accountKey. pluginBar is the inverse of props: it is 0
// when the plug-in may run and 1 when it may not.
Packet UserInfoPacket(std::uint8_t receiverFlag, const PlayerView& player) {
    wire::UserInfo info;
    info.receiverSeat = receiverFlag;
    info.userName = player.name;
    info.figure = player.figure;
    info.levelTitle = player.levelTitle;
    info.tag = player.tag;
    info.userByte = player.male ? 1 : 0;
    info.coins = static_cast<double>(player.coins);
    info.userCount3 = player.wins;
    info.userCount4 = player.losses;
    info.accountKey = player.name;
    info.ready = player.ready;
    info.seatWord = player.seatFlag;
    info.pluginBar = player.props ? 0 : 1;
    return info.encode();
}

Packet PlayerReadyPacket(const std::string& name) {
    return wire::PlayerReady{.name = name, .ready = true}.encode();
}

Packet PlayerLeftPacket(const std::string& name) {
    return wire::PlayerLeft{.name = name, .antiCheatRoom = false, .shortWait = false}.encode();
}

// cardCount carries the span's real length, while the card array is padded or cut to the wire's
// fixed size.
Packet DealPacket(std::uint8_t seatFlag, std::span<const CardCode> cards, std::int32_t token) {
    return wire::Deal{.seat = seatFlag,
                      .cardCount = static_cast<std::uint8_t>(cards.size()),
                      .cards = Cards<wire::kDealtCards>(cards),
                      .token = token}
        .encode();
}

Packet BidTurnPacket(std::uint8_t seatFlag) {
    return wire::BidStep{.seat = seatFlag, .answer = 0, .step = wire::BidStep::kToBid, .bid = 0}
        .encode();
}

// A pass goes out with bid 0; a real bid is clamped into a byte.
Packet BidAnswerPacket(std::uint8_t seatFlag, std::optional<int> bid) {
    return wire::BidStep{.seat = seatFlag,
                         .answer = bid ? wire::BidStep::kBidMade : wire::BidStep::kPassed,
                         .step = wire::BidStep::kAnswered,
                         .bid = Byte(bid.value_or(0))}
        .encode();
}

// The same message type carries two things, told apart by kind: the banker announcement with the
// bottom cards, and later the trump with an empty bottom.
Packet BankerPacket(std::uint8_t bankerFlag, std::span<const CardCode> bottom) {
    return wire::BankerAndTrump{.seat = bankerFlag,
                                .kind = wire::BankerAndTrump::kBankerNamed,
                                .trump = 0,
                                .bottom = Cards<wire::kBottomCards>(bottom)}
        .encode();
}

Packet TrumpPacket(std::uint8_t bankerFlag, std::uint16_t trump) {
    return wire::BankerAndTrump{.seat = bankerFlag,
                                .kind = wire::BankerAndTrump::kTrumpAnnounced,
                                .trump = static_cast<std::uint8_t>(trump),
                                .bottom = {}}
        .encode();
}

// Only a step that carries a card fills the first card slot. A bare turn notice leaves the card
// fields as PlayNotice constructs them.
Packet PlayNoticePacket(const PlayStep& step) {
    wire::PlayNotice notice;
    notice.player = step.playerFlag;
    notice.next = step.nextFlag;
    notice.trickState = step.state;
    if (step.card) {
        notice.cardCount = 1;
        notice.cards[0] = *step.card;
    }
    notice.defendersGain = step.defendersGain ? 1 : 0;
    notice.defenderPoints = Byte(step.defenderPoints);
    notice.turnSeconds = Byte(step.turnSeconds);
    return notice.encode();
}

Packet SettlementPacket(const SettlementView& view) {
    wire::HandResult result;
    result.seat = view.seatFlag;
    result.baseStake = static_cast<std::int32_t>(view.baseStake);
    result.currency = wire::HandResult::kCoins;
    // Every card has been played, so the count of cards still held stays 0.
    result.result = view.seat.won ? wire::HandResult::kWon : wire::HandResult::kLost;
    // A negative score is shown as 0, and the final score repeats the hand score.
    result.handScore = static_cast<double>(std::max<std::int64_t>(0, view.seat.score));
    result.finalScore = result.handScore;
    result.level = Byte(view.level);
    // The table reads 0 as "no multiplier" and shows the count only when the stake grew.
    result.multiplier = view.multiplier > 1 ? Byte(view.multiplier) : 0;
    result.bottomCaptured = view.bottomCaptured;
    result.text = view.text;
    return result.encode();
}

Packet WaitingStatusPacket() {
    return wire::TableStatus{}.encode();
}

Packet ServerNoticePacket(const std::string& utf8) {
    return wire::ServerNotice{.text = utf8}.encode();
}

Packet ReconnectReplyPacket(bool accepted) {
    return wire::ReconnectReply{.accepted = accepted}.encode();
}

} // namespace quillon::server
