// Any bytes as a packet, given to every typed decoder of the wire: each reads only inside the
// packet. The codecs of the packet's own type must also round-trip: once a decode has replaced
// what the code page cannot show, encoding and decoding again change nothing, so what one side
// writes is what the other reads.
#include "wire/chat_coin_messages.h"
#include "wire/client_actions.h"
#include "wire/deal_messages.h"
#include "wire/entry_messages.h"
#include "wire/hand_result.h"
#include "wire/login_messages.h"
#include "wire/message_type.h"
#include "wire/play_notice.h"
#include "wire/prop_messages.h"
#include "wire/table_status_messages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <typeinfo>

using namespace quillon;
using namespace quillon::wire;

namespace {

template <typename Message> void CheckRoundTrip(const Packet& packet) {
    const Packet normal = Message::decode(packet).encode();
    const Packet once = Message::decode(normal).encode();
    const Packet twice = Message::decode(once).encode();
    if (once == twice)
        return;
    std::fprintf(stderr, "%s: encoding what was decoded is not stable at bytes",
                 typeid(Message).name());
    for (std::size_t i = 0; i < kPacketSize; ++i)
        if (once[i] != twice[i])
            std::fprintf(stderr, " %zu (%u, then %u)", i, once[i], twice[i]);
    std::fputc('\n', stderr);
    std::abort();
}

// Decodes the packet; a packet of one of the codec's types also goes round.
template <typename Message>
void Check(const Packet& packet, std::initializer_list<std::uint8_t> types) {
    if (std::ranges::find(types, packet[packet_offset::kType]) != types.end())
        CheckRoundTrip<Message>(packet);
    else
        (void)Message::decode(packet);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // On the heap and exactly one packet long, so a read past its end is reported.
    const auto packet = std::make_unique<Packet>();
    std::copy_n(data, std::min(size, kPacketSize), packet->begin());
    const Packet& p = *packet;
    namespace m = message;
    Check<ChatLine>(p, {m::ChatLine});
    Check<CoinsDelta>(p, {m::OwnCoinsDelta, m::CoinsDelta});
    Check<BuryAction>(p, {m::BuryAction});
    Check<PlayAction>(p, {m::PlayAction});
    Check<ReadyOrLeave>(p, {m::ReadyOrLeave});
    Check<KeepAlive>(p, {m::KeepAlive});
    Check<PropCommand>(p, {m::PropCommand});
    Check<Deal>(p, {m::Deal});
    Check<BidStep>(p, {m::BidStep});
    Check<BankerAndTrump>(p, {m::BankerAndTrump});
    Check<LoginReply>(p, {m::LoginReply});
    Check<UserInfo>(p, {m::UserInfo});
    Check<PlayerLeft>(p, {m::PlayerLeft});
    Check<PlayerReady>(p, {m::PlayerReady});
    Check<HandResult>(p, {m::HandResult});
    Check<Login>(p, {m::Login});
    Check<Reconnect>(p, {m::Reconnect});
    Check<PlayNotice>(p, {m::PlayNotice});
    Check<PropStock>(p, {m::PropMessage});
    Check<PropUsed>(p, {m::PropItem});
    Check<PropScores>(p, {m::PropScores});
    Check<TableStatus>(p, {m::TableStatus});
    Check<ServerNotice>(p, {m::ServerNotice});
    Check<ReconnectReply>(p, {m::ReconnectReply});
    return 0;
}
