/*
 * Watches the connection from the pump: a keep-alive packet carries the own seat, and a lost
 * socket either ends the client when the lobby is gone or starts reconnection. A server silent
 * through a hand ends the stay at the table.
 */
#include "net/keep_alive.h"

#include "app/client.h"
#include "app/leave_table.h"
#include "lobby/lobby.h"
#include "net/reconnection.h"
#include "net/send_queue.h"
#include "platform/dialogs.h"
#include "platform/socket.h"
#include "props/prop_component.h"
#include "protocol/sysmsg.h"
#include "wire/client_actions.h"

namespace quillon {
namespace {

constexpr std::int32_t kSilentRunsLimit = 4999;
constexpr int kConnectionState = 3;

} // namespace

void KeepAliveTick(Client& client) {
    QueuePacket(client, wire::KeepAlive{.seat = client.ownSeat()}.encode());
}

void DisconnectTest(Client& client) {
    if (client.services.socket.isConnected())
        return;
    if (client.props.loaded())
        client.props.component->rec_state(kConnectionState, false, 0);
    if (!LobbyExists(client)) {
        client.services.dialogs.messageBox("没有找到Corvane！", client.applicationTitle());
        client.Terminate();
        return;
    }
    if (!client.net.g_bCanRecon)
        return;
    // Disabling the test keeps a still-lost socket from starting reconnection again on the next
    // run; a false TableLive stops the table clocks meanwhile.
    client.net.duties.Disconnect_Flag.disable();
    client.net.duties.Disconnect_Flag.counter = 0;
    client.net.TableLive = false;
    StartReconnection(client);
}

void SilenceWatchdog(Client& client) {
    // Only the 5000th Receive run in a row without a dispatched packet gets past this; each
    // dispatch during a hand resets the count.
    if (!client.net.HandInProgress || ++client.net.silenceCount <= kSilentRunsLimit)
        return;
    client.net.silenceCount = 0;
    if (!LobbyExists(client)) {
        client.Terminate();
        return;
    }
    ClearSysmsg(client, 0);
    AddSysmsg(client, 0, "已经与服务器断开连接，请重新入座！");
    GiveUpTable(client);
}

} // namespace quillon
