#pragma once

namespace quillon {

class Client;

// Plays the raised card of the local hand when the rules allow it: sends the play, moves the
// card to the table and closes the gap; otherwise shows the illegal-play notice.
void PlaySelected(Client& client);
// The turn clock ran out on the local player: lead the last card or follow with the hint.
void PlayForAbsentPlayer(Client& client);
// Shows the illegal-play notice over the middle of the table for a while.
void ShowIllegalPlayNotice(Client& client);

} // namespace quillon
