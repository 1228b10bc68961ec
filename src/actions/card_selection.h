#pragma once

namespace quillon {

class Client;
class Control;
class InputRouter;

// A card of the local hand is selected exactly while its image sits above the base line.
bool IsRaised(const Client& client, const Control& image);
// Raises the image a fifth of its height above the base line, or puts it back on it.
void RaiseCard(Client& client, Control& image);
void LowerCard(Client& client, Control& image);

// Left clicks on the hand's cards and the right click on the table.
void RegisterCardSelectionInput(InputRouter& input);

} // namespace quillon
