#include "app/client.h"
#include "lobby/lobby.h"
#include "net/send_queue.h"
#include "props/prop_component.h"
#include "protocol/handlers.h"
#include "table/table_reset.h"

namespace quillon {
namespace {

constexpr std::size_t kDealCardCount = 8;
constexpr std::uint8_t kFullDeal = 12;
constexpr std::size_t kReconnectTokenOffset = 268;
constexpr int kDealState = 2;

// The prop packets held back over the break between hands go out with the first deal.
void ReleaseHeldProps(Client& client) {
    for (HeldPropPacket& slot : client.net.heldProp) {
        if (slot.captured && !slot.armed)
            QueuePacket(client, slot.packet);
        slot.captured = false;
        slot.packet[packet_offset::kType] = 0;
    }
}

} // namespace

// Type 1. Byte 8 = 12 for a full deal; bytes 268..271 the reconnect token.
void OnDeal(Client& client, const Packet& packet) {
    const PacketReader reader(packet);
    client.net.HandInProgress = true;
    ++client.table.DealCount;
    client.scene.mainForm.Tou[0].setVisible(true);
    client.scene.mainForm.Tou[0].bringToFront();
    if (client.props.active())
        client.props.component->rec_state(kDealState, true, 0);
    if (client.table.DealCount == 1) {
        ReleaseHeldProps(client);
        client.net.HoldPlayerLeft = false;
    }
    client.net.ReconnectToken = reader.i32le(kReconnectTokenOffset);
    if (reader.u8(kDealCardCount) == kFullDeal)
        ResetTable(client);
    NotifyLobby(client, kLobbyDealt);
    client.TimerKeepAlive->setEnabled(false);
    client.net.duties.ContinueClock.disable();
    client.net.duties.TurnClock.disable();
}

// Type 2: bidding.
void OnBidStep(Client&, const Packet&) {}

// Type 3: banker, bottom cards and trump.
void OnBankerAndTrump(Client&, const Packet&) {}

} // namespace quillon
