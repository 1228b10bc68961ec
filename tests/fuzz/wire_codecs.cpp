// Any bytes as a packet, given to every typed decoder of the wire. Each decoder reads only
// inside the packet, and its codec round-trips: once a decode has replaced what the code page
// cannot show, encoding and decoding again change nothing, so what one side writes is what the
// other reads.
#include "wire/chat_coin_messages.h"
#include "wire/client_actions.h"
#include "wire/deal_messages.h"
#include "wire/entry_messages.h"
#include "wire/hand_result.h"
#include "wire/login_messages.h"
#include "wire/play_notice.h"
#include "wire/prop_messages.h"
#include "wire/table_status_messages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

using namespace quillon;
using namespace quillon::wire;

namespace {

template <typename Message> void CheckCodec(const Packet& packet) {
    const Packet normal = Message::decode(packet).encode();
    const Packet once = Message::decode(normal).encode();
    const Packet twice = Message::decode(once).encode();
    if (once != twice) {
        std::fprintf(stderr, "%s: encoding what was decoded is not stable at bytes",
                     typeid(Message).name());
        for (std::size_t i = 0; i < kPacketSize; ++i)
            if (once[i] != twice[i])
                std::fprintf(stderr, " %zu (%u, then %u)", i, once[i], twice[i]);
        std::fputc('\n', stderr);
        std::abort();
    }
}

template <typename... Messages> void CheckCodecs(const Packet& packet) {
    (CheckCodec<Messages>(packet), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // On the heap and exactly one packet long, so a read past its end is reported.
    const auto packet = std::make_unique<Packet>();
    std::copy_n(data, std::min(size, kPacketSize), packet->begin());
    CheckCodecs<ChatLine, CoinsDelta, BuryAction, PlayAction, ReadyOrLeave, KeepAlive, PropCommand,
                Deal, BidStep, BankerAndTrump, LoginReply, UserInfo, PlayerLeft, PlayerReady,
                HandResult, Login, Reconnect, PlayNotice, PropStock, PropUsed, PropScores,
                TableStatus, ServerNotice, ReconnectReply>(*packet);
    return 0;
}
