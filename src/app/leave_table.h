#pragma once

namespace quillon {

class Client;

// Tells the server the player goes and stops the table's timers.
void LeaveTable(Client& client);
// Clears everything of the stay at the table and minimises the client.
void ReturnToLobby(Client& client);
// Empties the four position records.
void ResetPositionRecords(Client& client);

} // namespace quillon
