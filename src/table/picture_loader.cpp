/*
 * Loads embedded pictures into controls, only when the resource type is "GIF" and the catalog has
 * the number. `LoadPictureAndPlace` also moves the target and records a bid button state.
 */
#include "table/picture_loader.h"

#include "app/client.h"
#include "table/picture_catalog.h"

namespace quillon {

bool LoadPictureResource(int number, std::string_view resourceType, Control& target) {
    // The view decodes the art; the core only decides whether the picture exists.
    if (resourceType != kGifResource || !PictureExists(number))
        return false;
    target.setPicture(number);
    return true;
}

bool LoadPictureAndPlace(Client& client, int number, std::string_view resourceType, Control& target,
                         int bidButton, std::optional<int> state, std::optional<int> left) {
    const bool loaded = LoadPictureResource(number, resourceType, target);
    // The move and the state are applied even when the load fails.
    if (left)
        target.setLeft(*left);
    // A bid button outside the state array is ignored without error.
    if (state && bidButton >= 0 && bidButton < static_cast<int>(kBidButtons))
        client.table.BidButtonState[static_cast<std::size_t>(bidButton)] =
            static_cast<std::int16_t>(*state);
    return loaded;
}

} // namespace quillon
