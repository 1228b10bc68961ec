#pragma once

#include "rules/seat.h"

namespace quillon {

class Client;

// Design places of each position's played cards and hand row: centre-line and top.
struct PositionAnchor {
    int PlaySpotX, PlaySpotY, HandSpotX, HandSpotY;
};
inline constexpr PositionAnchor kPositionAnchors[kPositionCount] = {
    {500, 425, 500, 565}, {250, 310, 120, 310}, {500, 190, 440, 96}, {760, 310, 824, 310}};

// The top of an unraised card of the local hand; a card above it is selected.
inline constexpr int kHandBaseTop = 565;

// Writes the scaled anchors into the position records and sets `HandBaseTop`.
void PlaceAnchors(Client& client);

} // namespace quillon
