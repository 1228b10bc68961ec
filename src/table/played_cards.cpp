/*
 * Lays the local player's played cards out as a centred row at the local play spot, each sized
 * like the first table card and raised to the front.
 */
#include "table/played_cards.h"

#include "app/client.h"
#include "table/card_row.h"

namespace quillon {

void ShowLocalPlayedCards(Client& client, std::span<const int> imageIndices) {
    MainForm& form = client.scene.mainForm;
    const PositionRecord& local = client.custom[kLocalPosition];
    const Control& tableCard = form.cardImage1[0];
    const int count = static_cast<int>(imageIndices.size());
    for (int i = 0; i < count; ++i) {
        Control& image =
            form.cardImage0[static_cast<std::size_t>(imageIndices[static_cast<std::size_t>(i)])];
        image.setSize(tableCard.width(), tableCard.height());
        image.move(PlacePlayedRow(client, local.PlaySpotX, count, i, image.width()),
                   local.PlaySpotY);
        image.setVisible(true);
        image.bringToFront();
        // Overwritten on each pass, so the last card in the span is recorded; an empty span leaves
        // it unchanged.
        form.img_tmpLast[kLocalPosition].setPicture(image.picture());
    }
}

} // namespace quillon
