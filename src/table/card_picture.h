#pragma once

namespace quillon {

class Client;

enum class CardPictureResult {
    Loaded,
    // Nothing to show: no such image, an index beyond the card table, or no picture for it.
    NotLoaded,
    // An index no card can have: the table was minimised and the lobby took over.
    Rejected,
};

// Loads the card picture for `pictureIndex` into member `imageIndex` of `cardImage0` (kind 0)
// or `cardImage1`..`cardImage3` (kinds 1..3); place, size and visibility stay.
CardPictureResult SetCardPicture(Client& client, int kind, int imageIndex, int pictureIndex);

} // namespace quillon
