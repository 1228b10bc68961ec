#pragma once

#include "rules/card_code.h"

#include <vector>

namespace quillon {

class Client;
class Control;
class InputRouter;

// The image of a picture-control index of the local hand; null for an index no image has, so a
// slot filled from bad input can never reach past the control array.
Control* HandImage(Client& client, int picture);

// A card of the local hand is selected exactly while its image sits above the base line.
bool IsRaised(const Client& client, const Control& image);
bool SlotRaised(Client& client, int slot);

// The raised cards of the local hand in slot order, with the images that show them.
struct RaisedSelection {
    std::vector<CardCode> codes;
    std::vector<int> pictures;
};
RaisedSelection RaisedCards(Client& client);
// Raises the image a fifth of its height above the base line, or puts it back on it.
void RaiseCard(Client& client, Control& image);
void LowerCard(Client& client, Control& image);
// Raises the image of a picture-control index; nothing for an index no image has.
void RaisePicture(Client& client, int picture);
void LowerRaisedCards(Client& client);

// Left clicks on the hand's cards and the right click on the table.
void RegisterCardSelectionInput(InputRouter& input);

} // namespace quillon
