/*
 * Carries the exchange with the lobby window, found by the launch's LobbyTitle. LobbyWindowProc
 * answers each code the lobby posts with the client's own state through NotifyLobby, and on the
 * way it may leave the table or start the next stay. RestoreLobby and MinimizeLobby send window
 * commands, and a lobby that cannot be found ends the client.
 */
#include "lobby/lobby.h"

#include "app/client.h"
#include "app/leave_table.h"
#include "net/connection.h"
#include "platform/lobby_link.h"
#include "platform/socket.h"

#include <algorithm>

namespace quillon {
namespace {

bool TitleIsBlank(const std::string& title) {
    return std::all_of(title.begin(), title.end(), [](char c) { return c == ' '; });
}

bool SendSystemCommand(Client& client, std::uint32_t command) {
    const std::string& title = client.launch.LobbyTitle;
    // A title made only of spaces means the client runs without a lobby, so the command counts as
    // done and the client keeps running.
    if (TitleIsBlank(title))
        return true;
    if (!client.services.lobby.find(title)) {
        client.Terminate();
        return false;
    }
    client.services.lobby.post(title, command);
    return true;
}

void LeaveIfConnected(Client& client) {
    if (client.services.socket.isConnected()) {
        client.net.duties.Disconnect_Flag.disable();
        client.net.duties.Disconnect_Flag.counter = 0;
        LeaveTable(client);
    }
}

} // namespace

void NotifyLobby(Client& client, std::uint32_t code) {
    client.services.lobby.post(client.launch.LobbyTitle, code);
}

bool RestoreLobby(Client& client) {
    return SendSystemCommand(client, kLobbyRestore);
}

bool MinimizeLobby(Client& client) {
    return SendSystemCommand(client, kLobbyMinimise);
}

bool LobbyExists(Client& client) {
    return client.services.lobby.find(client.launch.LobbyTitle);
}

void LobbyWindowProc(Client& client, std::uint32_t code) {
    switch (code) {
    case kLobbyHandInProgress:
        NotifyLobby(client, client.net.HandInProgress ? kLobbyHandInProgress : kLobbyIdle);
        break;
    case kLobbyConnected:
        // A lobby asking about the connection is told that the login is still under way or that a
        // hand is running. Only a client with neither leaves the table, returns to the lobby and
        // reports that it is idle.
        if (client.net.LoginPending) {
            NotifyLobby(client, kLobbyLoginPending);
        } else if (client.net.HandInProgress) {
            NotifyLobby(client, kLobbyHandInProgress);
        } else {
            LeaveIfConnected(client);
            ReturnToLobby(client);
            NotifyLobby(client, kLobbyIdle);
        }
        break;
    case kLobbyIdle:
        LeaveIfConnected(client);
        ReturnToLobby(client);
        break;
    case kLobbyStartTable:
        RequestNextStay(client);
        break;
    default:
        break;
    }
}

} // namespace quillon
