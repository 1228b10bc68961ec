#pragma once

#include "wire/packet.h"

namespace quillon {

class Client;

// One handler per message type the client handles, grouped by file as the messages are.
using MessageHandler = void (*)(Client&, const Packet&);

// entry_messages.cpp
void OnLoginReply(Client& client, const Packet& packet);
void OnUserInfo(Client& client, const Packet& packet);
void OnPlayerLeft(Client& client, const Packet& packet);
void OnPlayerReady(Client& client, const Packet& packet);
// deal_messages.cpp
void OnDeal(Client& client, const Packet& packet);
void OnBidStep(Client& client, const Packet& packet);
void OnBankerAndTrump(Client& client, const Packet& packet);
// trick_messages.cpp
void OnPlayNotice(Client& client, const Packet& packet);
// hand_end_messages.cpp
void OnHandResult(Client& client, const Packet& packet);
// chat_coin_messages.cpp
void OnChatLine(Client& client, const Packet& packet);
void OnOwnCoinsDelta(Client& client, const Packet& packet);
void OnCoinsDelta(Client& client, const Packet& packet);
// table_status_messages.cpp
void OnTableStatus(Client& client, const Packet& packet);
void OnServerNotice(Client& client, const Packet& packet);
void OnReconnectReply(Client& client, const Packet& packet);

} // namespace quillon
