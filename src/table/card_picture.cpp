#include "table/card_picture.h"

#include "app/client.h"
#include "lobby/lobby.h"
#include "table/picture_loader.h"

namespace quillon {

CardPictureResult SetCardPicture(Client& client, int kind, int imageIndex, int pictureIndex) {
    if (!IsCardPictureIndex(pictureIndex)) {
        // A corrupt card code: the table cannot go on, so the lobby takes over.
        client.scene.mainForm.setWindowState(WindowState::Minimised);
        RestoreLobby(client);
        return CardPictureResult::Rejected;
    }
    const auto& cards = client.table.pictures.cards;
    // Indices above the table pass the check, but no card code produces them.
    if (kind < 0 || kind >= kPositionCount || imageIndex < 0 ||
        imageIndex >= static_cast<int>(MainForm::kCardSlots) ||
        pictureIndex >= static_cast<int>(cards.size()))
        return CardPictureResult::NotLoaded;
    Control& image = client.scene.mainForm.cardImages(kind)[static_cast<std::size_t>(imageIndex)];
    const bool loaded =
        LoadPictureResource(cards[static_cast<std::size_t>(pictureIndex)], kGifResource, image);
    return loaded ? CardPictureResult::Loaded : CardPictureResult::NotLoaded;
}

} // namespace quillon
