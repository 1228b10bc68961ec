#pragma once

namespace quillon {

class Client;

// The chests' results in `LbProp` while they open: sized and placed from the score types and
// the amounts, then counted up tick by tick, then the final lines, which the ticker gets too.
void PrepareChestResults(Client& client);
void ShowCountingResults(Client& client);
void ShowFinalResults(Client& client);

} // namespace quillon
