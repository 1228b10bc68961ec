#pragma once

#include <cstdint>

namespace quillon {

class Client;
class InputRouter;

// The trump indicator picture of a suit flag, or -1 for a value that is no suit.
int TrumpIndicatorPicture(std::uint16_t suit);
// The banker names the trump suit in `frmzhuse`.
void ShowTrumpDialog(Client& client);
// `img_hs`(index), index 0..3 for spades, hearts, clubs, diamonds. Nothing is sent yet: the suit
// travels with the burial.
void ChooseTrump(Client& client, int index);
// The countdown ran out before the banker chose.
void ChooseTrumpAutomatically(Client& client);

void RegisterTrumpChoiceInput(InputRouter& input);

} // namespace quillon
