#pragma once

namespace quillon {

class Client;
class InputRouter;

// Toggles the exit dialog, centred over the table; the warning shows only during a hand of a
// player (not a spectator).
void ToggleExitDialog(Client& client);
// The dialog's confirm button: leave the table and hand control back to the lobby.
void ExitConfirmed(Client& client);
// The notice window's buttons: OK leaves the table now, Cancel leaves after the hand.
void NoticeAccepted(Client& client);
void NoticeDeclined(Client& client);

void RegisterExitInput(InputRouter& input);

} // namespace quillon
