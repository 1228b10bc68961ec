#pragma once

namespace quillon {

class Client;
class InputRouter;

// The server asks the local player to bid: offers the bids above the highest so far. Returns
// false when the highest bid is already 100 and the client has passed at once.
bool ShowBidDialog(Client& client);
// The table came back while the local player still had to bid: the dialog shows again with the
// bids it offered.
void ReopenBidDialog(Client& client);
// Whether the server is waiting for the local player's bid.
bool LocalPlayerBids(const Client& client);
// `img_Fix`: bids the checked value.
void ConfirmBid(Client& client);
// `img_GiveUp`, and the countdown acting for the player: passes.
void GiveUp(Client& client);

void RegisterBiddingInput(InputRouter& input);

} // namespace quillon
