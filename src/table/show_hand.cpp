/*
 * Draws a position's hand after sorting its slots: ShowHand sends the local position to
 * ShowLocalHand and every other valid position to RevealHand. Both set each slot's picture from
 * its card code through SetCardPicture and stop at the first rejected picture, returning false.
 * The location panel is raised above the cards only on success. The local hand keeps its images'
 * current places, while revealed hands are moved into a row at the record's play spot.
 */
#include "table/show_hand.h"

#include "app/client.h"
#include "rules/sort_hand.h"
#include "table/card_picture.h"
#include "table/card_row.h"
#include "table/layout_scale.h"

namespace quillon {
namespace {

// Revealed rows of the top and right positions start this far right of the row rule.
constexpr int kRevealedRowShift = 100;

// The bottom-right panel stays above the cards.
void RaiseLocationPanel(Client& client) {
    MainForm& form = client.scene.mainForm;
    for (Control* control :
         {&form.imgLocation, &form.Location, &form.imgword1, &form.imgword2, &form.Bank})
        control->bringToFront();
}

Control& SlotImage(Client& client, Position position, const CardSlot& slot) {
    return client.scene.mainForm.cardImages(position)[static_cast<std::size_t>(slot.picture)];
}

bool ShowLocalHand(Client& client, int count) {
    PositionRecord& hand = client.custom[kLocalPosition];
    // All the images are hidden before sorting and shown again one by one afterwards, so a
    // rejected picture leaves the remaining images hidden.
    for (int j = 0; j < count; ++j)
        SlotImage(client, kLocalPosition, hand.slots[static_cast<std::size_t>(j)])
            .setVisible(false);
    SortHand(client.custom, client.rules, kLocalPosition, count);
    for (int j = 0; j < count; ++j) {
        const CardSlot& slot = hand.slots[static_cast<std::size_t>(j)];
        if (SetCardPicture(client, kLocalPosition, slot.picture, PictureIndexOf(slot.code)) ==
            CardPictureResult::Rejected)
            return false;
        // In slot order, so each card covers the right part of the one before it.
        Control& image = SlotImage(client, kLocalPosition, slot);
        image.bringToFront();
        image.setVisible(true);
    }
    return true;
}

bool RevealHand(Client& client, Position position, int count) {
    SortHand(client.custom, client.rules, position, count);
    const PositionRecord& hand = client.custom[static_cast<std::size_t>(position)];
    const double firstWidth = client.scene.mainForm.cardImages(position)[0].width();
    // Position 1 starts at the row rule; any other position passed here is shifted right by
    // kRevealedRowShift table pixels, scaled.
    const int shift = position == 1 ? 0 : ScaleX(client, kRevealedRowShift);
    for (int j = 0; j < count; ++j) {
        const CardSlot& slot = hand.slots[static_cast<std::size_t>(j)];
        if (SetCardPicture(client, position, slot.picture, PictureIndexOf(slot.code)) ==
            CardPictureResult::Rejected)
            return false;
        Control& image = SlotImage(client, position, slot);
        // Each image is hidden while it moves, then raised and shown in slot order so that later
        // cards lie over earlier ones.
        image.setVisible(false);
        image.move(PlaceRow(client, hand.PlaySpotX, count, j, firstWidth) + shift, hand.PlaySpotY);
        image.bringToFront();
        image.setVisible(true);
    }
    return true;
}

} // namespace

void ShowHand(Client& client, Position position, int count) {
    if (position < 0 || position >= kPositionCount)
        return;
    const bool shown = position == kLocalPosition ? ShowLocalHand(client, count)
                                                  : RevealHand(client, position, count);
    if (shown)
        RaiseLocationPanel(client);
}

} // namespace quillon
