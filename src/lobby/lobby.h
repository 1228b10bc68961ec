#pragma once

#include <cstdint>

namespace quillon {

class Client;

// Codes exchanged with the lobby.
constexpr std::uint32_t kLobbyStartTable = 22;
constexpr std::uint32_t kLobbyConnected = 771;
constexpr std::uint32_t kLobbyIdle = 1024;
constexpr std::uint32_t kLobbyHandInProgress = 1125;
constexpr std::uint32_t kLobbyLoginPending = 1126;
constexpr std::uint32_t kLobbyDealt = 1127;
constexpr std::uint32_t kLobbyRestore = 61728;
constexpr std::uint32_t kLobbyMinimise = 61472;

// Posts a code to the lobby when it can be found.
void NotifyLobby(Client& client, std::uint32_t code);
// Restores or minimises the lobby window. A lobby that cannot be found ends the client; the
// result says whether the client is still running.
bool RestoreLobby(Client& client);
bool MinimizeLobby(Client& client);
// Whether the lobby window exists.
bool LobbyExists(Client& client);
// The lobby's codes arriving at the main window.
void LobbyWindowProc(Client& client, std::uint32_t code);

} // namespace quillon
