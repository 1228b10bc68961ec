#pragma once

namespace quillon {

class Client;
class InputRouter;

// The two windows of a stay's records: the score board, which shows one settled hand, and the
// hero list, one row per hand.

// 战绩: shows the latest hand on the board, or hides the board.
void ToggleScoreBoard(Client& client);
// 历史: shows the hero list scrolled to its last rows, or hides it.
void ToggleHeroList(Client& client);
// The stay ended: both windows go blank and hide, and the hands are counted from 0 again.
void ClearStayRecords(Client& client);

// The close pictures hide the windows, a press on their backgrounds drags them; a click on a
// hero row selects that row in every list, a double click shows that hand on the board.
void RegisterRecordWindowsInput(InputRouter& input);

} // namespace quillon
