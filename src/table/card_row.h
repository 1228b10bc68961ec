#pragma once

#include <cstdint>

namespace quillon {

class Client;

// The left of card `index` of a row of `count` cards of `width` pixels centred on `centre`:
// every card shows a strip of 0.22 of its width and the last card is shown whole.
int PlaceRow(const Client& client, int centre, int count, int index, double width);
// The same for a row of played cards, whose step is scaled on top of the scaled width.
int PlacePlayedRow(const Client& client, int centre, int count, int index, double width);

// The three layouts of the local hand: after dealing the row starts where a centred row of 18
// would start, so the bottom cards can be appended on the right; after burying where a
// centred row of 12 would start; after a play the remaining cards are centred on the play
// spot.
void LayOutDealtHand(Client& client);
void LayOutBuriedHand(Client& client);
void LayOutHandAfterPlay(Client& client);

} // namespace quillon
