#pragma once

#include "rules/card_code.h"

#include <cstddef>
#include <span>

namespace quillon {

class Client;

// Puts the bottom cards into `img_Kpai` above the local play spot and shows them.
void ShowBottomCards(Client& client, std::span<const CardCode> cards);
// Shows the miniature of a won point card in `img_DeFen`(member).
void ShowPointCard(Client& client, std::size_t member, CardCode card);
// A trick has closed: its cards become the previous trick.
void KeepPreviousTrick(Client& client);
// The previous-trick and view-bottom buttons: show for a while, then the display timer hides.
void DisplayPreviousTrick(Client& client);
void DisplayBottomCards(Client& client);

} // namespace quillon
