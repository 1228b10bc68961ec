#pragma once

namespace quillon {

class Client;
class InputRouter;

// Where the boss key was pressed: on the chat line or the table pictures the client also stops
// opening windows and counting timed-out turns.
enum class BossKeySource { Table, SecondTable, Chat, Other };

// Hides the table and the lobby at once and lets the countdowns act for the player.
void PressBossKey(Client& client, BossKeySource source);

// Esc, F1 and Alt+C on the table.
void RegisterTableKeys(InputRouter& input);

} // namespace quillon
