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
    if (client.terminated() || client.services.socket.isConnected())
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
