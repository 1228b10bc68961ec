#include "net/pump.h"

#include "actions/action_buttons.h"
#include "actions/action_countdown.h"
#include "actions/turn_clock.h"
#include "app/client.h"
#include "lobby/lobby.h"
#include "net/connect_attempts.h"
#include "net/continue_clock.h"
#include "net/keep_alive.h"
#include "platform/socket.h"
#include "props/chest_sequence.h"
#include "props/prop_component.h"
#include "protocol/dispatcher.h"
#include "records/settlement.h"
#include "wire/chat_coin_messages.h"
#include "wire/client_actions.h"
#include "wire/message_type.h"

#include <array>

namespace quillon {
namespace {

constexpr int kLoginSentState = 3;
constexpr std::int32_t kChestItemGroup = 129;
constexpr std::int32_t kBetweenHandsItemGroup = 386;
// Sixteen packets are 0.8 s of dispatching at one per tick.
constexpr std::int32_t kChatHighWater = 16 * static_cast<std::int32_t>(kPacketSize);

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

// A player's chat line; plug-in messages travel as chat too and are never dropped.
bool PlayerChatLine(const Packet& packet) {
    return packet[packet_offset::kType] == message::ChatLine &&
           !wire::ChatLine::decode(packet).forPlugin();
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
    // Once per attempt: a lobby told five times a second learns nothing more.
    if (!client.net.attempts.lobbyTold) {
        NotifyLobby(client, kLobbyStartTable);
        client.net.attempts.lobbyTold = true;
    }
    if (!client.services.socket.isConnected()) {
        if (client.services.socket.isClosed() && OwnsConnectAttempts(client))
            ConnectAttemptFailed(client);
        return;
    }
    client.net.LoginPending = true;
    NotifyLobby(client, kLobbyConnected);
    client.services.socket.write(client.LoginBuffer);
    ArmLoginReplyDeadline(client);
    client.net.duties.Disconnect_Flag.enable();
    client.net.duties.Login.disable();
    if (client.props.loaded())
        client.props.component->rec_state(kLoginSentState, true, 0);
}

// The clocks wait while the table is not live, so that a reconnection cannot queue an
// automatic action for a turn the server may already have settled.
void TableClocks(Client& client) {
    PumpDuties& duties = client.net.duties;
    // An idle table spares itself the clock.
    if (!duties.ActionCountdown.enabled && !duties.TurnClock.enabled &&
        !duties.ContinueClock.enabled)
        return;
    const std::int64_t now = client.services.loop.monotonicMs();
    if (ActionCountdownRunning(client.rules) && duties.ActionCountdown.due(now))
        ActionCountdownTick(client);
    if (!client.terminated() && client.net.TableLive && duties.TurnClock.due(now))
        TurnClockTick(client);
    if (!client.terminated() && client.net.TableLive && duties.ContinueClock.due(now))
        ContinueClockTick(client);
}

std::array<CountedDuty*, 6> CountedDuties(Client& client) {
    PumpDuties& duties = client.net.duties;
    return {&duties.Send,  &duties.Receive,         &duties.Login,
            &duties.Blink, &duties.Disconnect_Flag, &client.props.sequence.clock};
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
    PacketRing& ring = client.net.ReceiveRing;
    CountedDuty& receive = client.net.duties.Receive;
    // Arrivals put off the next dispatch only while nothing waits: a backlog that kept being
    // put off by a steady stream would never drain.
    const bool backlog = receive.enabled && ring.holdsPacket();
    for (std::uint8_t byte : bytes) {
        if (ring.fill() == PacketRing::kCapacity - 1)
            ring.dropPackets(PlayerChatLine);
        if (!ring.putByte(byte)) {
            RestoreLobby(client);
            client.Terminate();
            return;
        }
    }
    // Chat is the one message a seated player can send at any rate; lines that would delay the
    // game's own messages by more than a moment are left unshown.
    if (ring.fill() > kChatHighWater)
        ring.dropPackets(PlayerChatLine);
    if (!backlog)
        receive.enable();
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
    if (alive() && client.net.TableLive)
        TableClocks(client);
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

bool PumpIsQuiet(const Client& client) {
    const NetState& net = client.net;
    const PumpDuties& duties = net.duties;
    const bool receiving =
        duties.Receive.enabled && (net.ReceiveRing.holdsPacket() || net.HandInProgress);
    const bool clocking =
        net.TableLive && (duties.ActionCountdown.enabled || duties.TurnClock.enabled ||
                          duties.ContinueClock.enabled);
    const bool testing = duties.Disconnect_Flag.enabled && !client.services.socket.isConnected();
    return !duties.Send.enabled && !receiving && !duties.Login.enabled && !duties.Blink.enabled &&
           !clocking && !testing && !client.props.active() && !client.settlement.settlementHeld &&
           !client.props.sequence.clock.enabled;
}

void SkipQuietTicks(Client& client, int ticks) {
    // A tick puts each counter back to 0 when it reaches its period.
    for (CountedDuty* duty : CountedDuties(client))
        duty->counter = (duty->counter + ticks) % duty->period;
}

} // namespace quillon
