#pragma once

#include "rules/seat.h"

#include <cstdint>
#include <string>

namespace quillon {

class Client;

// What a seat panel and the detail window show of a player, from the user record the server
// sends when the player's details arrive.
struct PlayerDetails {
    std::string Tag;
    std::string UserName;
    std::uint64_t Coins = 0;
    std::string LevelTitle;
    // The avatar picture number 0..19.
    int avatar = 0;
};

// Fills the panel of `position` and refreshes its entry of the seat record list.
void FillSeatPanel(Client& client, Position position, const PlayerDetails& player);
// The player left: the panel and its seat record go blank.
void ClearSeatPanel(Client& client, Position position);

// The mouse-over handler of a panel: places the detail window under the panel, fills it from
// the position's user record and shows it; only for a named position while the window is hidden.
void ShowPlayerDetails(Client& client, Position position);

class InputRouter;
// The avatar and the three labels of each panel open the detail window under the pointer.
void RegisterSeatDetailsInput(InputRouter& input);

} // namespace quillon
