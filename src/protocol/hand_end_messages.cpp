#include "app/client.h"
#include "props/prop_component.h"
#include "protocol/handlers.h"
#include "records/settlement.h"
#include "table/clock_digits.h"

namespace quillon {
namespace {

// The plug-in holds back the fourth message of a hand: it counts 0..3.
constexpr std::int16_t kLastBeforeHeld = 2;

void ClearHandDisplay(Client& client) {
    MainForm& form = client.scene.mainForm;
    form.Ljfen2.setCaption("0");
    form.Ldfen2.setCaption("0");
    HideClock(client);
    for (std::size_t i = 0; i < form.img_DeFen.size(); ++i)
        if (form.img_DeFen[i].visible())
            form.img_DeFen[i].setVisible(false);
    ScoreForm& board = client.scene.score;
    for (std::size_t i = 0; i < board.State.size(); ++i)
        board.State[i].clearItems();
}

// The plug-in shows its own end of hand before the panel; the pump releases the message.
void HoldForPlugin(Client& client, const wire::HandResult& result) {
    SettlementState& state = client.settlement;
    state.PluginResultCount = 0;
    state.shutdownMarker = PluginShutdownMarker::SettlementHeld;
    state.settlementHeld = true;
    state.propLines = {};
    state.propAdjustment = {};
    client.props.component->InitShowEnd();
    state.HeldSettlement = result;
}

} // namespace

// Type 9, four per hand: one settlement each.
void OnHandResult(Client& client, const Packet& packet) {
    const wire::HandResult result = wire::HandResult::decode(packet);
    NetState& net = client.net;
    if (!net.HoldPlayerLeft) {
        // Until the next deal departures wait in the ring and the special prop packets are
        // kept back.
        for (HeldPropPacket& slot : net.heldProp)
            slot = HeldPropPacket{.packet = {}, .armed = true, .captured = false};
        net.HoldPlayerLeft = true;
    }
    client.table.DealCount = 0;
    ClearHandDisplay(client);
    net.duties.TurnClock.disable();
    client.play.localTurn = false;

    if (!client.props.active()) {
        OnSettlement(client, result);
    } else if (client.settlement.PluginResultCount++ > kLastBeforeHeld) {
        HoldForPlugin(client, result);
    } else {
        OnSettlement(client, result);
    }
    client.seating.SeatedCount = 0;
}

} // namespace quillon
