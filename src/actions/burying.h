#pragma once

namespace quillon {

class Client;
class InputRouter;

// `Img_KouPai`: buries the six raised cards, or shows `kpzsbd` when not exactly six are raised.
void Bury(Client& client);
// The countdown ran out: buries the six cards at the end of the sorted hand.
void BuryAutomatically(Client& client);
// A click on a bottom-card picture hides all six.
void HideBottomView(Client& client);

void RegisterBuryingInput(InputRouter& input);

} // namespace quillon
