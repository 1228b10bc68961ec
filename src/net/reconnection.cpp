/*
 * Runs reconnection on two timers: TimerReconnect counts down, then TimerCount makes one attempt
 * per tick while a hand is in progress. Each attempt closes the socket and reconnects directly or
 * through the SOCKS5 proxy, with the login buffer rewritten as a reconnect request. A connected
 * socket stops TimerCount and unloads the window, a hand no longer in progress stops TimerCount,
 * and after 21 attempts the table is given up.
 */
#include "net/reconnection.h"

#include "app/client.h"
#include "app/leave_table.h"
#include "lobby/lobby.h"
#include "net/connection.h"
#include "platform/socket.h"
#include "protocol/sysmsg.h"
#include "wire/login_messages.h"

namespace quillon {
namespace {

constexpr std::int16_t kMaxAttempts = 20;

void MakeAttempt(Client& client) {
    client.net.reconnect.attemptRunning = true;
    ClearSysmsg(client, 0);
    ClearSysmsg(client, 1);
    AddSysmsg(client, 0, "正在重新连接服务器...");
    // The login duty sends the login buffer once connected, so the request is rebuilt before the
    // new connection.
    BuildReconnectRequest(client);
    client.net.GameDataMode = true;
    client.services.socket.close();
    if (client.launch.ProxyType == kProxyDirect) {
        // Bytes of a packet cut short by the drop would misalign every packet after it.
        client.net.ReceiveRing.reset();
        client.services.socket.connect(client.launch.ServerHost, client.launch.ServerPort);
        EnableLoginDuty(client);
    } else if (client.launch.ProxyType == kProxySocks5) {
        // Through the proxy the login duty stays off; any other proxy type only closes the socket.
        client.net.duties.Login.disable();
        ConnectToSock5Server(client);
    }
    client.net.reconnect.attemptRunning = false;
}

void GiveUp(Client& client) {
    if (!GiveUpTable(client))
        return;
    OtherExitForm& notice = client.scene.frmOtherExit;
    notice.Label1.setCaption("网络已断开,请退出大厅重新登陆游戏");
    notice.centreOver(client.scene.mainForm);
    notice.setTopmost(true);
    notice.setVisible(true);
}

} // namespace

void BuildReconnectRequest(Client& client) {
    Packet& request = client.LoginBuffer;
    request =
        wire::Reconnect{.login = wire::Login::decode(request), .token = client.net.ReconnectToken}
            .encode();
    std::copy_n(client.net.ServerStamp.begin(), 2, request.begin() + packet_offset::kStamp);
}

void StartReconnection(Client& client) {
    // A failed proxy handshake inside an attempt closes the socket too; the attempts already
    // under way go on with their count.
    if (client.scene.frmReconnect.loaded())
        return;
    client.scene.frmReconnect.setLoaded(true);
    // The countdown starts at 0, so the first TimerReconnect tick drops it to -1 and hands over to
    // TimerCount at once.
    client.net.reconnect = ReconnectState{};
    client.TimerReconnect->setEnabled(true);
    client.TimerCount->setEnabled(false);
}

void TimerReconnectTick(Client& client) {
    ReconnectState& state = client.net.reconnect;
    if (--state.countdown >= 1)
        return;
    client.TimerReconnect->setEnabled(false);
    state.countdown = 0;
    client.TimerCount->setEnabled(true);
}

void TimerCountTick(Client& client) {
    ReconnectState& state = client.net.reconnect;
    if (state.attemptRunning)
        return;
    if (client.services.socket.isConnected()) {
        client.TimerCount->setEnabled(false);
        client.scene.frmReconnect.setLoaded(false);
    } else if (state.ReconnectAttempts > kMaxAttempts) {
        GiveUp(client);
    } else if (client.net.HandInProgress) {
        ++state.ReconnectAttempts;
        MakeAttempt(client);
    } else {
        client.TimerCount->setEnabled(false);
    }
}

void EndReconnection(Client& client) {
    client.TimerReconnect->setEnabled(false);
    client.TimerCount->setEnabled(false);
    client.scene.frmReconnect.setLoaded(false);
}

} // namespace quillon
