#pragma once

namespace quillon {

class Client;
class InputRouter;

// `Operation` members.
constexpr int kPlayButton = 0;
constexpr int kHintButton = 1;
constexpr int kViewBottomButton = 3;
constexpr int kLastTrickButton = 4;

// A click on `Operation`(index): play, hint, view the bottom cards, view the last trick.
void OperationClick(Client& client, int index);
// Gives the hovered operation buttons their normal pictures again.
void RestoreOperationButtons(Client& client);

void RegisterOperationInput(InputRouter& input);

} // namespace quillon
