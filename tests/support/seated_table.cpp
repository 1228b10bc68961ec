#include "support/seated_table.h"

#include "wire/deal_messages.h"
#include "wire/entry_messages.h"
#include "wire/hand_result.h"

#include <algorithm>

namespace quillon::test {
namespace {

template <std::size_t N> std::array<CardCode, N> Cards(const std::vector<CardCode>& cards) {
    std::array<CardCode, N> field{};
    std::copy_n(cards.begin(), std::min(N, cards.size()), field.begin());
    return field;
}

} // namespace

void SeatedTable::SetUp() {
    t.start();
    t.tick(4);
    t.client->net.duties.Disconnect_Flag.disable();
    deliver(
        wire::LoginReply{.result = wire::LoginReply::kAccepted, .turnSeconds = 0, .webAddress = {}}
            .encode());
}

void SeatedTable::deliver(const Packet& packet) {
    t.receive(packet);
    t.tick(3);
}

Packet SeatedTable::UserInfo(Position position, const std::string& name, const std::string& figure,
                             double coins, bool ready) {
    wire::UserInfo info;
    info.receiverSeat = kOwnSeat;
    info.userName = name;
    info.figure = figure;
    info.coins = coins;
    info.ready = ready;
    info.seatWord = SeatOf(position);
    return info.encode();
}

void SeatedTable::seatEveryone() {
    const char* names[] = {"user1", "Ann", "Bob", "Cid"};
    for (Position p = 0; p < kPositionCount; ++p)
        deliver(UserInfo(p, names[p], "m1", 1000));
}

std::vector<CardCode> SeatedTable::DealtCards() {
    std::vector<CardCode> cards;
    for (int i = 0; i < 12; ++i)
        cards.push_back(MakeCardCode(i < 6 ? kSpades : kHearts, kLowestRank + i % 6 * 2, 0,
                                     static_cast<std::uint8_t>(i + 1)));
    return cards;
}

std::vector<CardCode> SeatedTable::BottomCards() {
    std::vector<CardCode> cards;
    for (int i = 0; i < 6; ++i)
        cards.push_back(
            MakeCardCode(kClubs, kLowestRank + i * 2, 0, static_cast<std::uint8_t>(13 + i)));
    return cards;
}

void SeatedTable::deal(const std::vector<CardCode>& cards) {
    deliver(wire::Deal{.seat = kOwnSeat,
                       .cardCount = static_cast<std::uint8_t>(cards.size()),
                       .cards = Cards<wire::kDealtCards>(cards),
                       .token = 0}
                .encode());
}

void SeatedTable::askToBid(Position position) {
    deliver(wire::BidStep{
        .seat = SeatOf(position), .answer = 0, .step = wire::BidStep::kToBid, .bid = 0}
                .encode());
}

void SeatedTable::answer(Position position, int bid) {
    deliver(wire::BidStep{.seat = SeatOf(position),
                          .answer = bid > 0 ? wire::BidStep::kBidMade : wire::BidStep::kPassed,
                          .step = wire::BidStep::kAnswered,
                          .bid = static_cast<std::uint8_t>(bid)}
                .encode());
}

void SeatedTable::nameBanker(Position position, const std::vector<CardCode>& bottom) {
    deliver(wire::BankerAndTrump{.seat = SeatOf(position),
                                 .kind = wire::BankerAndTrump::kBankerNamed,
                                 .trump = 0,
                                 .bottom = Cards<wire::kBottomCards>(bottom)}
                .encode());
}

void SeatedTable::settle(Position position, bool won, std::uint64_t score) {
    wire::HandResult result;
    result.seat = SeatOf(position);
    result.baseStake = 10;
    result.currency = wire::HandResult::kCoins;
    result.result = won ? wire::HandResult::kWon : wire::HandResult::kLost;
    result.handScore = static_cast<double>(score);
    result.finalScore = static_cast<double>(score);
    result.level = 3;
    deliver(result.encode());
}

std::vector<Packet> SeatedTable::sent(std::uint8_t type) {
    t.tick(2);
    const std::vector<Packet> all = t.socket.writtenPackets();
    std::vector<Packet> matching;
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
