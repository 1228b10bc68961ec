/*
 * Routes each received packet to a handler by its type byte. It first copies the two stamp bytes
 * into the client's network state, except on a reconnect reply. Chat lines go either to the chat
 * handler or to the prop plug-in, and prop scores are marked as announced. Every other type is
 * looked up in a 256-entry table built on first use from the handler list, and a type with no
 * entry goes to the plug-in.
 */
#include "protocol/dispatcher.h"

#include "app/client.h"
#include "props/prop_plugin.h"
#include "protocol/handlers.h"
#include "wire/chat_coin_messages.h"
#include "wire/message_type.h"

#include <algorithm>
#include <array>

namespace quillon {
namespace {

struct HandlerEntry {
    std::uint8_t type;
    MessageHandler handler;
};

constexpr std::array kHandlers{
    HandlerEntry{message::Deal, OnDeal},
    HandlerEntry{message::BidStep, OnBidStep},
    HandlerEntry{message::BankerAndTrump, OnBankerAndTrump},
    HandlerEntry{message::PlayNotice, OnPlayNotice},
    HandlerEntry{message::HandResult, OnHandResult},
    HandlerEntry{message::TableStatus, OnTableStatus},
    HandlerEntry{message::LoginReply, OnLoginReply},
    HandlerEntry{message::UserInfo, OnUserInfo},
    HandlerEntry{message::PlayerLeft, OnPlayerLeft},
    HandlerEntry{message::ServerNotice, OnServerNotice},
    HandlerEntry{message::PlayerReady, OnPlayerReady},
    HandlerEntry{message::ReconnectReply, OnReconnectReply},
    HandlerEntry{message::OwnCoinsDelta, OnOwnCoinsDelta},
    HandlerEntry{message::CoinsDelta, OnCoinsDelta},
};

// The table keyed by type byte, built once from the list above.
const std::array<MessageHandler, 256>& HandlerTable() {
    static const auto table = [] {
        // Value-initialised, so every type byte missing from the list holds a null handler, which
        // the dispatcher treats as plug-in traffic. A type listed twice keeps its later handler.
        std::array<MessageHandler, 256> byType{};
        for (const auto& entry : kHandlers)
            byType[entry.type] = entry.handler;
        return byType;
    }();
    return table;
}

} // namespace

void DispatchPacket(Client& client, const Packet& packet) {
    const std::uint8_t type = packet[packet_offset::kType];
    // A reconnect reply comes from a fresh session and must not replace the stamp.
    if (type != message::ReconnectReply)
        std::copy_n(packet.begin() + packet_offset::kStamp, 2, client.net.ServerStamp.begin());

    if (type == message::ChatLine) {
        if (wire::ChatLine::decode(packet).forPlugin())
            ForwardToPlugin(client, packet);
        else
            OnChatLine(client, packet);
        return;
    }
    // Prop scores always reach the plug-in; the announced flag is set only while it is active.
    if (type == message::PropScores) {
        if (client.props.active())
            client.props.scoresAnnounced = true;
        ForwardToPlugin(client, packet);
        return;
    }
    if (const MessageHandler handler = HandlerTable()[type])
        handler(client, packet);
    else
        ForwardToPlugin(client, packet);
}

} // namespace quillon
