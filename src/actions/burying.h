#pragma once

namespace quillon {

class Client;
class InputRouter;

// `Img_KouPai`: buries the six raised cards, or shows `kpzsbd` when not exactly six are raised.
// The bury button's pictures: normal, under the pointer, pressed.
inline constexpr int kBuryButtonPicture = 184;
inline constexpr int kBuryButtonHoverPicture = 185;
inline constexpr int kBuryButtonPressedPicture = 186;

void Bury(Client& client);
// The countdown ran out: buries the six cards at the end of the sorted hand.
void BuryAutomatically(Client& client);
// A click on a bottom-card picture hides all six.
void HideBottomView(Client& client);
// The pointer left the bury button for the table: back to its normal picture.
void RestoreBuryButton(Client& client);

void RegisterBuryingInput(InputRouter& input);

} // namespace quillon
