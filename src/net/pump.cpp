#include "net/pump.h"

#include "actions/action_buttons.h"
#include "actions/action_countdown.h"
#include "actions/turn_clock.h"
#include "app/client.h"
#include "lobby/lobby.h"
#include "net/continue_clock.h"
#include "net/keep_alive.h"
#include "platform/socket.h"
#include "props/chest_sequence.h"
#include "props/prop_component.h"
#include "protocol/dispatcher.h"
#include "records/settlement.h"
#include "wire/client_actions.h"
#include "wire/message_type.h"

namespace quillon {
namespace {

constexpr int kLoginSentState = 3;
constexpr std::int32_t kChestItemGroup = 129;
constexpr std::int32_t kBetweenHandsItemGroup = 386;

// A prop packet the dispatcher wants held until the next deal goes into its slot instead of
// onto the wire.
bool CaptureHeldProp(Client& client, const Packet& packet) {
    if (packet[packet_offset::kType] != message::PropCommand)
        return false;
    const int group = wire::PropCommand::decode(packet).itemCode / 8;
    auto& slots = client.net.heldProp;
    HeldPropPacket* slot = nullptr;
    if (group == kChestItemGroup && slots[0].armed)
        slot = &slots[0];
    else if (group == kBetweenHandsItemGroup && slots[1].armed && !client.net.HandInProgress)
        slot = &slots[1];
    if (!slot)
        return false;
    slot->packet = packet;
    slot->armed = false;
    slot->captured = true;
    return true;
}

void SendDuty(Client& client) {
    PacketRing& ring = client.net.SendRing;
    if (!ring.holdsPacket() || !client.services.socket.isConnected()) {
        client.net.duties.Send.disable();
        return;
    }
    const Packet packet = ring.takePacket();
    if (!CaptureHeldProp(client, packet))
        client.services.socket.write(packet);
}

void ReceiveDuty(Client& client) {
    SilenceWatchdog(client);
    if (client.terminated())
        return;
    NetState& net = client.net;
    if (net.ReceiveRing.holdsPacket()) {
        const Packet packet = net.ReceiveRing.takePacket();
        if (packet[packet_offset::kType] == message::PlayerLeft && net.HoldPlayerLeft)
            net.ReceiveRing.untakePacket();
        else
            DispatchPacket(client, packet);
        if (net.HandInProgress)
            net.silenceCount = 0;
    }
    net.duties.Receive.counter = net.ReceiveRing.holdsPacket() ? 1 : 0;
}

void LoginDuty(Client& client) {
    NotifyLobby(client, kLobbyStartTable);
    if (!client.services.socket.isConnected())
        return;
    client.net.LoginPending = true;
    NotifyLobby(client, kLobbyConnected);
    client.services.socket.write(client.LoginBuffer);
    client.net.duties.Disconnect_Flag.enable();
    client.net.duties.Login.disable();
    if (client.props.loaded())
        client.props.component->rec_state(kLoginSentState, true, 0);
}

} // namespace

void StartPump(Client& client) {
    client.net.pumpRunning = true;
    client.TimerBong->setEnabled(true);
}

void StopPump(Client& client) {
    client.net.pumpRunning = false;
    client.TimerBong->setEnabled(false);
}

void TakeReceivedBytes(Client& client, std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
        if (!client.net.ReceiveRing.putByte(byte)) {
            RestoreLobby(client);
            client.Terminate();
            return;
        }
    }
    client.net.duties.Receive.enable();
}

void TimerBongTick(Client& client) {
    // Stopping the timer keeps a tick from re-entering itself through a nested wait.
    client.TimerBong->setEnabled(false);
    PumpDuties& duties = client.net.duties;
    for (CountedDuty* duty :
         {&duties.Send, &duties.Receive, &duties.Login, &duties.Blink, &duties.Disconnect_Flag})
        ++duty->counter;

    const auto alive = [&] { return !client.terminated(); };
    if (duties.Send.due())
        SendDuty(client);
    if (alive() && duties.Receive.due())
        ReceiveDuty(client);
    if (alive() && duties.Login.due())
        LoginDuty(client);
    if (alive() && duties.Blink.due())
        BlinkTick(client);
    const std::int64_t now = client.services.loop.monotonicMs();
    // Like the other clocks it waits while the table is not live, so a reconnection cannot
    // queue an automatic action for a turn the server may already have settled.
    if (alive() && client.net.TableLive && ActionCountdownRunning(client.rules) &&
        duties.ActionCountdown.due(now))
        ActionCountdownTick(client);
    if (alive() && client.net.TableLive && duties.TurnClock.due(now))
        TurnClockTick(client);
    if (alive() && client.net.TableLive && duties.ContinueClock.due(now))
        ContinueClockTick(client);
    if (alive() && duties.Disconnect_Flag.due())
        DisconnectTest(client);
    if (alive())
        RunPropCommands(client);
    if (alive())
        ReleaseHeldSettlement(client);
    if (alive())
        ChestClockTick(client);
    if (alive() && client.net.pumpRunning)
        client.TimerBong->setEnabled(true);
}

} // namespace quillon
