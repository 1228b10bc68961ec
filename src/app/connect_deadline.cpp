#include "app/connect_deadline.h"

#include "app/client.h"
#include "lobby/lobby.h"
#include "net/pump.h"
#include "platform/dialogs.h"
#include "platform/socket.h"
#include "protocol/sysmsg.h"

namespace quillon {

void ConnectDeadlineTick(Client& client) {
    client.TimerConnectDeadline->setEnabled(false);
    // A connection that came up once is looked after by the reconnection, not given up here.
    const NetState& net = client.net;
    if (client.terminated() || client.services.socket.isConnected() || net.LoginPending ||
        net.TableLive || net.g_bCanRecon)
        return;
    client.net.duties.Login.disable();
    StopPump(client);
    client.services.socket.close();
    ClearSysmsg(client, 0);
    AddSysmsg(client, 0, kConnectFailedText);
    client.services.dialogs.messageBox(kConnectFailedText, client.applicationTitle());
    NotifyLobby(client, kLobbyStartTable);
    if (RestoreLobby(client))
        client.Terminate();
}

} // namespace quillon
