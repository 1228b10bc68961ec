#pragma once

namespace quillon {

class Client;

// Tells the server the player goes and stops the table's timers.
void LeaveTable(Client& client);
// Clears everything of the stay at the table and minimises the client.
void ReturnToLobby(Client& client);
// Empties the four position records.
void ResetPositionRecords(Client& client);
// Gives the table up for good: minimises the client, brings the lobby back and clears the
// stay. False, with nothing cleared, when the lobby could not be brought back.
bool GiveUpTable(Client& client);

} // namespace quillon
